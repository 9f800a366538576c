#pragma once

#include "entity/Allenamento.h"
#include "entity/Partita.h"
#include "entity/Stagione.h"
#include "entity/Test.h"
#include "screens/SceneTable.h"

#include <QFileInfo>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class BoardLoader;
class QGraphicsProxyWidget;
class QGraphicsView;
class Screen;
class StageLayer;
class StartUp;

// The one main window. It keeps the scene table, the navigation between positions and the few
// fields that carry values from one screen to another; each screen is a class of its own
// (src/screens/<subsystem>/), created by the navigation when its run is entered from outside and
// destroyed when the window leaves that run.
//
// The stage is a 1280x800 coordinate space, scaled uniformly (and centred) to the window's size;
// screens and popups are laid out in stage coordinates. Popups go into popupLayer(): it lies above
// every screen, takes clicks only where a popup is, and is untouched by navigation.
class DocumentClass : public QWidget
{
    Q_OBJECT
public:
    static constexpr int STAGE_WIDTH = 1280;
    static constexpr int STAGE_HEIGHT = 800;
    // Played runs advance one position per display refresh at this rate.
    static constexpr int FRAME_RATE = 30;

    enum class Launch
    {
        StartUp, // construction begins the start-up sequence
        Idle     // the window rests at the opening position (tests of the navigation)
    };

    explicit DocumentClass(SceneTable scenes = sceneTable(), Launch launch = Launch::StartUp,
                           QWidget *parent = nullptr);
    ~DocumentClass() override;

    // Every scene and position of the application with the screen placed there, as the subsystems
    // register them (src/screens/AppScenes.cpp).
    static SceneTable sceneTable();
    // The opening position's scene, which no handler ever names.
    static QString openingScene() { return QString(); }

    // --- Navigation -----------------------------------------------------------------------------
    // Makes the position current and holds there.
    void showPosition(const QString &scene, int position);
    void showPosition(int position);
    void showNext();
    void showPrevious();
    // Makes the position current, then advances one position per display refresh until a set-up
    // step holds (or the scene ends).
    void play(const QString &scene, int position);
    void play(int position);
    void hold();
    void playOn();

    int currentPosition() const { return m_position; }
    QString currentScene() const;
    bool isPlaying() const { return m_playing; }

    // --- The stage ------------------------------------------------------------------------------
    QWidget *stage() const { return m_stage; }
    QWidget *popupLayer() const;
    // Where the screens live (their parent); below the popup layer.
    QWidget *screenHost() const { return m_screenHost; }
    // Above the screens and the popups: the board module's controller, panels and boxes go here. It
    // takes presses only where they are, empties when the module goes and is in no saved picture.
    QWidget *boardLayer() const;

    // The placed screen of that class at the current position, or nullptr.
    template <typename S> S *screen() const
    {
        for (const Placed &placed : m_placed) {
            if (auto *s = qobject_cast<S *>(placed.screen.data()))
                return s;
        }
        return nullptr;
    }

    StartUp &startUp() const { return *m_startUp; }

    // --- Shared fields: values that one screen leaves for others ----------------------------------
    // The largest squad size, set by start-up.
    int LIMITE_GIOCATORI = 0;
    // The season the home screen shows (set again by the statistics screens, the evaluation ranking
    // and the squad-with-photos report for themselves); read by the home screen's level badge.
    std::optional<Stagione> stag;
    // The current season as the editors and the test screens hold it; later tabs read the value
    // left by the tab entered before them.
    std::optional<Stagione> stagione;
    // The season in the headers of report pages, read by the training report's attachment pages.
    std::optional<Stagione> stag_view;
    // The current season's test record, read by the player's test sheet and the measurements
    // report as the screen entered before them left it.
    std::optional<Test> test;
    // The match being edited or reported; the match editor's assignments and result tabs use the
    // value left by the tab entered before them.
    std::optional<Partita> cur_par;
    // The loader of the board module shown, shared by the three board screens: one at a time, each
    // entry into a board screen replaces it; and the number of the last load step begun, "1" to "5".
    std::unique_ptr<BoardLoader> swfLoader;
    QString line;
    // The current season's level and the training being edited (-1 for a new one), left by the
    // training editor's header tab for its other tabs.
    int livello_stag = 0;
    qint64 id_cur_all = 0;
    // The training being edited, with its attendance (none for a new one): the header tab reads it
    // from the session, every successful save of a tab replaces it, and the tabs build from it.
    std::optional<Allenamento> cur_all;
    // The pictures lying directly in the exercise board folder, listed by the training editor's
    // phases tab for the training report's attachment pages.
    QList<QFileInfo> currentEserc;
    // The earlier season chosen as template on the season choice, read with its players: held until
    // the squad editor of the new season has copied them, or the creation form is cancelled.
    std::optional<Stagione> template_stagione;
    // Unsaved changes of whichever editor is shown, and of the match editor's header tab.
    bool modified = false;
    bool modified_header = false;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Placed
    {
        const SceneTable::Entry *entry = nullptr;
        QPointer<Screen> screen;
    };

    // Enters the position; false when no such position exists.
    bool enter(const QString &scene, int position);
    void advance();
    void restack();
    void retire(Screen *screen);
    void fitStage();

    SceneTable m_table;
    const SceneTable::Scene *m_scene = nullptr;
    int m_position = 0;
    bool m_playing = false;
    quint64 m_generation = 0;
    QList<Placed> m_placed;
    QTimer m_ticker;

    QGraphicsView *m_view = nullptr;
    QGraphicsProxyWidget *m_proxy = nullptr;
    QWidget *m_stage = nullptr;
    QWidget *m_screenHost = nullptr;
    StageLayer *m_popupLayer = nullptr;
    StageLayer *m_boardLayer = nullptr;
    StartUp *m_startUp = nullptr;
};

#pragma once

#include "gui/FileGUI.h"
#include "popup_cambiacartella.h"
#include "popup_infoimmagine.h"

#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class GallerySortBar;
class MyCameraRoll;
class PictureLoader;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TouchList;
class TouchListItem;

// The gallery of the board pictures: the ten folders of the exercise, tactics and formations boards
// switched on and off, searched by name, sorted, a picture chosen and previewed. In gallery mode it is
// the content of the exercise gallery screen, which turns its button bar to page 2; in attach mode
// (the training's phases tab) the board folders are refused and page 1's OK and cancel belong to the
// opener, which reads the choice with getScelta(). Every listing reads the folders again.
class Popup_allega_esercizio : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PREVIEW_WIDTH = 960;
    static constexpr int PREVIEW_HEIGHT = 600;
    static constexpr int LIST_WIDTH = 400;
    static constexpr int LIST_HEIGHT = 680;
    static constexpr int FOLDERS = 10;

    // The folder keys in listing order.
    enum Key
    {
        M,
        T,
        S,
        S_RIS,
        S_TEC,
        S_SIT,
        S_POS,
        S_GIO,
        S_CON,
        S_PAL
    };

    explicit Popup_allega_esercizio(bool attach = false, QWidget *parent = nullptr);
    ~Popup_allega_esercizio() override;

    bool isAttach() const { return m_attach; }

    void reload_files();
    // A press on a folder toggle, then the listing.
    void reload_files(Key key);
    void loadFileList();
    std::optional<QFileInfo> getScelta() const { return scelta_allegato; }
    void clear_img(bool flag = true);
    // Wires page 2 (gallery mode): popups go into the container, back runs the action.
    void init_buttons_frame2(QWidget *popupContainer, std::function<void()> back);
    // The side of a rename done elsewhere: the renamed file stays chosen and the folders are listed again.
    void renamed(const QFileInfo &file);

    // The scaled copy of the chosen picture in the preview, or a null image.
    QImage previewImage() const { return m_preview; }
    // The full-screen cover while it is up, or null.
    QWidget *fullscreenCover() const { return m_cover; }
    popup_infoimmagine *infoPopup() const { return m_info; }

    static inline const QString MSG_NO_MODULI = QStringLiteral("Non si può spostare un file della Lavagna Moduli");
    static inline const QString MSG_NO_TATTICA = QStringLiteral("Non si può spostare un file della Lavagna Tattica");
    static inline const QString MSG_GIA_PRESENTE =
        QStringLiteral("Operazione non riuscita. La cartella scelta contiene già un file con lo stesso nome");

    // Gallery mode: the rename popup on the chosen picture.
    void open_popup_rinomina(const QFileInfo &file);
    // Gallery mode: the move popup, unless the picture is a board's.
    void show_popup_move_lavagna_file(const QFileInfo &file);
    // Moves the chosen picture into the folder of one of the move popup's targets.
    void move_to(const QString &folder);
    // Gallery mode: the picture picker, then the upload popup.
    void carica();
    popup_cambiacartella *movePopup() const { return m_move; }
    MyCameraRoll *cameraRoll() const { return m_cameraRoll; }

    // Fits a picture of the size inside the box with its proportions kept.
    static QSize fitInside(QSize picture, QSize box);

    // Controls, named as the screens and their tests reach them.
    std::array<QPushButton *, FOLDERS> toggles{};
    std::array<QWidget *, FOLDERS> counters{};
    std::array<QLabel *, FOLDERS> num_tf{};
    std::array<bool, FOLDERS> foldSelect{};
    QList<QFileInfo> lavImgsArr;
    QPointer<FileGUI> scelta_item;
    std::optional<QFileInfo> scelta_allegato;

    QLabel *anteprima_esercizio_mc;
    QWidget *galleria_cerca_mc;
    QPushButton *cerca_btn;
    QLineEdit *cerca_input;
    QPushButton *chiudi_cerca_btn;
    GallerySortBar *sort_bar;
    TouchList *touch_list;
    QStackedWidget *galleria_buttons_sw;
    QPushButton *ok_allega_btn;
    QPushButton *annulla_allega_btn;
    QPushButton *fullscreen_btn;
    QPushButton *infofile_btn;
    QPushButton *rinomina_galleria;
    QPushButton *movefile_btn;
    QPushButton *carica_btn;
    QPushButton *elimina_img_btn;
    QPushButton *image_condividi;
    QPushButton *Back_galleria;

    static QList<QFileInfo> folderFiles(int key);

signals:
    // The rename, move and upload buttons, for the popups that carry those steps out.
    void renameRequested(const QFileInfo &file);
    void moveRequested(const QFileInfo &file);
    void uploadRequested();

private:
    bool searchOpen() const;
    void setToggleLook(int key, bool on);
    void showCounters(const std::array<int, FOLDERS> &counts);
    void handleItemSelected(TouchListItem *item);
    void showPreview(bool read, const QImage &picture, const QImage &preview);
    void openSearch();
    void searchChanged(const QString &text);
    void closeSearch();
    void fullscreen();
    void infofile();
    void elimina();
    void eliminaConfermato();
    void condividi();
    QObject *messageHost() const;

    bool m_attach;
    QImage m_picture;
    QImage m_preview;
    PictureLoader *m_loader;
    QPointer<QWidget> m_cover;
    QPointer<popup_infoimmagine> m_info;
    QPointer<QWidget> m_popupContainer;
    QPointer<popup_cambiacartella> m_move;
    MyCameraRoll *m_cameraRoll = nullptr;
};

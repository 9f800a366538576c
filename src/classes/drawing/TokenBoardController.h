#pragma once

#include "TweenEngine.h"
#include "screens/boards/BoardMainScreen.h"

#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QPolygonF>
#include <QRgb>
#include <QWidget>

#include <functional>

class ClipItem;
class LookButton;
class QGraphicsItem;
class QGraphicsObject;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class StrokeItem;

// What the two token boards (formations and tactics) do alike: the controller of such a board is
// its configuration popup, on the overlay above the board, and it drives the board's tools. Its
// main screen makes it, hands it the placed elements through the board's setup and puts it on the
// overlay hidden. It hears the presses, moves and releases of the board's scene (the stage) and
// sends them to the active tool: move, freehand (solid or dashed) arrows, delete, and the clear
// behind a question. Every edit goes on the board's undo stack. The boards derive from it and add
// their tokens, their own step at OK and their drop and clear rules.
class TokenBoardController : public QWidget
{
    Q_OBJECT
public:
    static constexpr double MOVE_SPEED = 0.3; // seconds
    static constexpr int BACK_THICKNESS = 13;
    static constexpr double BACK_ALPHA = 0;
    static constexpr int LINE_THICKNESS = 3;
    static constexpr QRgb LINE_COLOR = 16777215;
    static constexpr double arrow_size = 14;
    static constexpr double arrow_ratio = 2.5;
    static constexpr double arrow_fullness1 = 2;
    static constexpr double arrow_fullness2 = 3;
    // Points kept in lastpoints, and the distance a dashed line runs before it flips.
    static constexpr int LASTPOINTS = 14;
    static constexpr double DASH_RUN = 10;

    static inline const QString CONTINUA = QStringLiteral("CONTINUA");
    static inline const QString DASH = QStringLiteral("DASH");
    static inline const QString MSG_CANCELLA = QStringLiteral("Tutto il lavoro fatto sarà cancellato. Sei sicuro?");

    explicit TokenBoardController(QWidget *overlay);
    ~TokenBoardController() override;

    // The arrowhead with its tip at E and its axis from A: the closed outline E, D, N, G, E; empty
    // when A equals E.
    static QPolygonF arrowhead(const QPointF &a, const QPointF &e);

    // The popup's own pieces.
    LookButton *modulo(int players) const { return m_moduli.value(players); }
    LookButton *avatar(int style) const { return m_avatars.value(style - 1); }
    LookButton *lcampo(int look) const { return m_campi.value(look - 1); }
    LookButton *ball_noball = nullptr;
    QPushButton *ok_btn = nullptr;

    int numero_giocatori = 11;
    int selected_avatar = 1;
    int selected_campo = 1;
    bool is_ball_visible = true;
    QList<StrokeItem *> removable;
    ClipItem *btn_active = nullptr;
    bool started_drag = false;
    QPointer<QGraphicsObject> moving_obj;
    QString manolibera_selected;
    StrokeItem *backline = nullptr; // its runs are the stroke's visible line
    double prevX = 0;
    double prevY = 0;
    double manolibera_distance = 0;
    unsigned int manolibera_alpha = 0;
    QList<QPointF> lastpoints;

    // The board's pieces as setup received them.
    BoardMainScreen *stage() const { return m_stage; }
    ClipItem *workArea() const { return m_area; }
    ClipItem *lineeCampo() const { return m_linee; }
    ClipItem *sfondo() const { return m_sfondo; }
    ClipItem *btnTools() const { return m_btnTools; }
    ClipItem *popupTools() const { return m_popupTools; }
    ClipItem *btnConfig() const { return m_btnConfig; }
    ClipItem *toolButton(const QString &name) const { return m_tools.value(name); }
    ClipItem *ball() const { return m_ball; }
    const QList<ClipItem *> &tokens() const { return m_tokens; }
    TweenEngine *tweens() const { return m_tweens; }

    // Handlers of the popup's and the board's buttons.
    void press_config();
    void select_num_gioc(int players);
    void select_avatar(int style);
    void select_campo(int look);
    void switch_ball();
    void ok_popup();
    void press_tools();
    void press(const QString &button);
    // Tool handlers; points in scene coordinates for the move, work-area ones for the strokes.
    void start_move(QGraphicsItem *pressed, const QPointF &scenePoint);
    void drag_to(const QPointF &scenePoint);
    void stop_move();
    void start_manolibera(const QPointF &point);
    void draw_manolibera(const QPointF &point);
    void stop_manolibera(const QPointF &point);
    void delete_obj(QGraphicsItem *pressed);
    void reset_area_lavoro();
    void cancella_tutto();
    void switch_avatar();

protected:
    // Common set-up steps 1 to 8, with the tokens of both teams; the board then completes (step 9).
    void setupCommon(BoardMainScreen *stage, QLineEdit *titolo, QPlainTextEdit *descrizione, ClipItem *area,
                     ClipItem *linee, ClipItem *sfondo, ClipItem *btnTools, ClipItem *popupTools, ClipItem *btnConfig,
                     const QList<ClipItem *> &tokens);
    void endSetup();

    // The board's step at OK.
    virtual void boardStep() = 0;
    // Whether move listens on the whole stage (else on the work area only).
    virtual bool moveOnStage() const = 0;
    // Where the moved piece may stand, for a wanted position in its parent's coordinates.
    virtual QPointF confine(const QPointF &position) const { return position; }
    // After the common release of a move.
    virtual void dropped(QGraphicsObject *) {}
    // The board's part of the clear, after the strokes and texts went.
    virtual void clearBoard() {}
    // A press on one of the board's own pieces (selector buttons); true when it was one.
    virtual bool pressPiece(QGraphicsItem *) { return false; }

    bool isMovable(const QGraphicsItem *item) const;
    int tweenMs() const { return int(MOVE_SPEED * 1000); }
    // Pushes an edit already made on the board's stack.
    void pushDone(const QString &text, std::function<void()> redo, std::function<void()> undo);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    enum class Tool
    {
        None,
        Move,
        Freehand,
        Delete
    };

    void buildPopup();
    void layoutPopup();
    void onPress(const QPointF &scenePoint);
    void onMove(const QPointF &scenePoint);
    void onRelease(const QPointF &scenePoint);
    // The piece a press on this item reports: the work area's child it belongs to, or its top item.
    QGraphicsItem *pieceOf(QGraphicsItem *item) const;
    bool inWorkArea(const QGraphicsItem *item) const;
    void removeStroke(StrokeItem *stroke);
    void restoreStroke(StrokeItem *stroke);

    QPointer<BoardMainScreen> m_stage;
    QLineEdit *m_titolo = nullptr;
    QPlainTextEdit *m_descrizione = nullptr;
    ClipItem *m_area = nullptr;
    ClipItem *m_linee = nullptr;
    ClipItem *m_sfondo = nullptr;
    ClipItem *m_btnTools = nullptr;
    ClipItem *m_popupTools = nullptr;
    ClipItem *m_btnConfig = nullptr;
    ClipItem *m_ball = nullptr;
    QHash<QString, ClipItem *> m_tools;
    QList<ClipItem *> m_tokens;
    // Where removed strokes wait, hidden, for an undo; the scene deletes them with the board.
    QGraphicsItem *m_trash = nullptr;
    TweenEngine *m_tweens = nullptr;
    Tool m_tool = Tool::None;
    QPointF m_dragOffset;
    QPointF m_dragFrom;

    QHash<int, LookButton *> m_moduli;
    QList<LookButton *> m_avatars;
    QList<LookButton *> m_campi;
    QRect m_panel;
    int m_cacheKb;
};

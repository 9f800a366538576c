/*
 * Runs a token board from its configuration popup: mouse events of the stage's scene are filtered
 * here, sorted by the topmost item under the pointer and passed to the active tool, which moves a
 * token, draws an arrow or deletes one. setupCommon must come first, since it stores the placed
 * pieces, installs the filter and starts the move tool. A press opens a drag by setting
 * started_drag, and without it moves and releases change nothing. Choices made in the popup are
 * only recorded until ok_popup applies them. Removed strokes are parked under a hidden item
 * instead of being deleted, so undo commands can keep plain pointers to them.
 */
#include "TokenBoardController.h"

#include "BoardCommand.h"
#include "ClipItem.h"
#include "FreehandTrace.h"
#include "LookButton.h"
#include "MoveGlow.h"
#include "StrokeItem.h"
#include "TokenBoardArt.h"
#include "TokenBoardPieces.h"
#include "screens/boards/BoardMainScreen.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_si_annulla.h"
#include "utils/ErrorGuard.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoStack>

#include <algorithm>

namespace {

// The offsets in layoutPopup and paintEvent are counted for this size. Six pitch buttons in a row
// take 5 * 133 + 124 = 789 of the 792 pixels between the two margins of 34, so a wider button or
// step needs a wider panel.
constexpr int PanelWidth = 860;
constexpr int PanelHeight = 590;
// These are also the keys of m_moduli; select_num_gioc ignores a number that is not among them.
const int Counts[] = {5, 7, 9, 11};

QString label(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

namespace {
// Finished strokes and tokens are kept as pixmaps (their cache mode); a board of a hundred strokes
// needs more than the default pixmap cache, or a full repaint would draw them all again.
constexpr int PixmapCacheKb = 64 * 1024;
} // namespace

// The geometry is set before buildPopup because layoutPopup centres the panel from width() and
// height(), and a hidden widget gets no resize event until it is shown.
TokenBoardController::TokenBoardController(QWidget *overlay) : QWidget(overlay), m_cacheKb(QPixmapCache::cacheLimit())
{
    // The limit is shared by the whole application, so it is only ever raised here: 10240 becomes
    // 65536, while a larger limit already in force stays. The old value is kept for the
    // destructor.
    QPixmapCache::setCacheLimit(std::max(m_cacheKb, PixmapCacheKb));
    setObjectName(QStringLiteral("popup_lavagna"));
    if (overlay)
        setGeometry(overlay->rect());
    buildPopup();
}

TokenBoardController::~TokenBoardController()
{
    // Gives the application back the limit found at construction. The stage may already be gone,
    // in which case its QPointer is null and there is no filter to take off.
    QPixmapCache::setCacheLimit(m_cacheKb);
    if (m_stage)
        m_stage->scene()->removeEventFilter(this);
}

QPolygonF TokenBoardController::arrowhead(const QPointF &a, const QPointF &e)
{
    return FreehandTrace::arrowhead(a, e, arrow_size, arrow_ratio, arrow_fullness1, arrow_fullness2);
}

// Makes the buttons and joins each to its handler. The looks do not mean the same everywhere: on
// the player and token style buttons look 2 is the chosen one, on the ball button look 1 means the
// ball is shown, and on the pitch buttons look 1 is the chosen one. The select_ handlers and
// setupCommon rely on this.
void TokenBoardController::buildPopup()
{
    QFont big;
    big.setPixelSize(OrvaldaStyle::TEXT_PX + 6);
    big.setBold(true);
    for (int n : Counts) {
        auto *b = new LookButton(
            QStringLiteral("modulo_%1").arg(n), 2,
            [n, big](QPainter &p, const QRectF &r, int look) {
                TokenBoardArt::plate(p, r, look == 2);
                p.setFont(big);
                p.setPen(look == 2 ? QColor(0x22, 0x22, 0x22) : QColor(Qt::white));
                p.drawText(r, Qt::AlignCenter, QString::number(n));
            },
            this);
        connect(b, &QAbstractButton::clicked, this, [this, n] { select_num_gioc(n); });
        m_moduli.insert(n, b);
    }
    for (int k = 1; k <= TokenBoardArt::STYLES; ++k) {
        auto *b = new LookButton(
            QStringLiteral("avatar_%1").arg(k), 2,
            [k](QPainter &p, const QRectF &r, int look) {
                TokenBoardArt::plate(p, r, look == 2);
                // Fits a token's diameter of 44 into the height less 8 above and below: a
                // rectangle 66 high gives 50 / 44, about 1.14.
                const qreal scale = (r.height() - 16) / (2 * TokenBoardArt::TOKEN_RADIUS);
                for (int side = 0; side < 2; ++side) {
                    p.save();
                    p.translate(r.center().x() + (side == 0 ? -1 : 1) * r.width() / 4.6, r.center().y());
                    p.scale(scale, scale);
                    TokenBoardArt::token(p, side == 0, k);
                    p.restore();
                }
            },
            this);
        connect(b, &QAbstractButton::clicked, this, [this, k] { select_avatar(k); });
        m_avatars.append(b);
    }
    ball_noball = new LookButton(
        QStringLiteral("ball_noball"), 2,
        [](QPainter &p, const QRectF &r, int look) {
            TokenBoardArt::plate(p, r, look == 1);
            p.save();
            p.translate(r.center());
            p.scale(1.6, 1.6);
            if (look == 2)
                p.setOpacity(0.45);
            TokenBoardArt::ball(p);
            p.restore();
            if (look == 2) {
                p.setPen(QPen(QColor(0xef, 0x53, 0x50), 4, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(r.center() + QPointF(-24, 24), r.center() + QPointF(24, -24));
            }
        },
        this);
    connect(ball_noball, &QAbstractButton::clicked, this, &TokenBoardController::switch_ball);
    for (int k = 1; k <= TokenBoardArt::BACKGROUNDS; ++k) {
        auto *b = new LookButton(
            QStringLiteral("lcampo%1").arg(k), 2,
            [k](QPainter &p, const QRectF &r, int look) {
                const QRectF inner = r.adjusted(5, 5, -5, -5);
                p.save();
                p.translate(inner.topLeft());
                // The background and lines are drawn in work area coordinates and squeezed into
                // the button, with separate factors across and down, so the preview fills the
                // frame even when the proportions differ.
                p.scale(inner.width() / TokenBoardPieces::WORK_AREA.width(),
                        inner.height() / TokenBoardPieces::WORK_AREA.height());
                TokenBoardArt::background(p, k, TokenBoardPieces::WORK_AREA);
                TokenBoardArt::pitchLines(p, 1, TokenBoardPieces::PITCH);
                p.restore();
                // Look 1 is the chosen one here.
                p.setBrush(Qt::NoBrush);
                p.setPen(look == 1 ? QPen(QColor(0xff, 0xc1, 0x3a), 5) : QPen(QColor(255, 255, 255, 70), 1.5));
                p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 8, 8);
            },
            this);
        connect(b, &QAbstractButton::clicked, this, [this, k] { select_campo(k); });
        m_campi.append(b);
    }
    ok_btn = OrvaldaStyle::button(QStringLiteral("ok_btn"), QStringLiteral("OK"), OrvaldaStyle::Variant::Primary, this);
    connect(ok_btn, &QAbstractButton::clicked, this, [this] { ErrorGuard::run("ok_popup", [this] { ok_popup(); }); });
    layoutPopup();
}

void TokenBoardController::layoutPopup()
{
    // Every position below hangs on m_panel, which paintEvent uses too. On an overlay smaller than
    // the panel the corner turns negative and the panel overhangs equally on both sides: a width
    // of 800 gives -30.
    m_panel = QRect((width() - PanelWidth) / 2, (height() - PanelHeight) / 2, PanelWidth, PanelHeight);
    const int left = m_panel.left() + 34;
    int x = left;
    for (int n : Counts) {
        m_moduli[n]->setGeometry(x, m_panel.top() + 110, 76, 60);
        x += 88;
    }
    ball_noball->setGeometry(m_panel.right() - 34 - 110, m_panel.top() + 100, 110, 76);
    x = left;
    for (LookButton *b : std::as_const(m_avatars)) {
        b->setGeometry(x, m_panel.top() + 220, 128, 66);
        x += 140;
    }
    // Six to a row, filled left to right. Index 7 gives column 1 and row 1, so it stands at left +
    // 133 and 414 below the panel's top.
    for (int i = 0; i < m_campi.size(); ++i)
        m_campi[i]->setGeometry(left + (i % 6) * 133, m_panel.top() + 330 + (i / 6) * 84, 124, 78);
    ok_btn->setGeometry(m_panel.center().x() - 90, m_panel.bottom() - 74, 180, 56);
}

void TokenBoardController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPopup();
}

void TokenBoardController::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0, 0, 0, 140));
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    p.setBrush(QColor(0x1c, 0x22, 0x28, 245));
    p.drawRoundedRect(m_panel, 22, 22);
    QFont title;
    title.setPixelSize(OrvaldaStyle::TEXT_PX + 8);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(m_panel.left(), m_panel.top() + 18, m_panel.width(), 40), Qt::AlignCenter,
               label("Impostazioni della lavagna"));
    QFont head;
    head.setPixelSize(OrvaldaStyle::TEXT_PX - 1);
    head.setBold(true);
    p.setFont(head);
    p.setPen(QColor(0xff, 0xc1, 0x3a));
    // Captions lie 34 pixels above the buttons they name, as 76 against 110 or 186 against 220, so
    // a row moved in layoutPopup needs its caption moved here.
    const int left = m_panel.left() + 34;
    p.drawText(QRect(left, m_panel.top() + 76, 400, 28), Qt::AlignLeft | Qt::AlignVCenter,
               label("Giocatori per squadra"));
    p.drawText(QRect(m_panel.right() - 34 - 200, m_panel.top() + 66, 200, 28), Qt::AlignRight | Qt::AlignVCenter,
               label("Pallone"));
    p.drawText(QRect(left, m_panel.top() + 186, 400, 28), Qt::AlignLeft | Qt::AlignVCenter,
               label("Stile delle pedine"));
    p.drawText(QRect(left, m_panel.top() + 296, 400, 28), Qt::AlignLeft | Qt::AlignVCenter, label("Campo"));
}

void TokenBoardController::mousePressEvent(QMouseEvent *event)
{
    // The veil takes the presses around the panel: OK is the only way out.
    event->accept();
}

void TokenBoardController::setupCommon(BoardMainScreen *stage, QLineEdit *titolo, QPlainTextEdit *descrizione,
                                       ClipItem *area, ClipItem *linee, ClipItem *sfondo, ClipItem *btnTools,
                                       ClipItem *popupTools, ClipItem *btnConfig, const QList<ClipItem *> &tokens)
{
    // 1. The pieces; the tool buttons out of their popup.
    m_stage = stage;
    m_titolo = titolo;
    m_descrizione = descrizione;
    m_area = area;
    m_linee = linee;
    m_sfondo = sfondo;
    m_btnTools = btnTools;
    m_popupTools = popupTools;
    m_btnConfig = btnConfig;
    // Only direct children are looked at, and each is filed under its object name, the key that
    // press and toolButton use. Children that are not a ClipItem are passed over.
    for (QGraphicsItem *child : popupTools->childItems()) {
        if (auto *button = qobject_cast<ClipItem *>(child->toGraphicsObject()))
            m_tools.insert(button->objectName(), button);
    }
    // The ball is recognised by its name among the area's children. If there is none, m_ball stays
    // null, which ok_popup and isMovable allow for.
    for (QGraphicsItem *child : area->childItems()) {
        auto *piece = qobject_cast<ClipItem *>(child->toGraphicsObject());
        if (piece && piece->objectName() == QLatin1String("pallamoduli"))
            m_ball = piece;
    }
    btn_active = m_tools.value(QStringLiteral("btn_move"));
    // The engine asks the stage for the time through a guarded pointer, so a tween that outlives
    // the stage reads 0 instead of a dangling object.
    m_tweens = new TweenEngine([stage = QPointer<BoardMainScreen>(stage)] { return stage ? stage->now() : 0; }, this);
    // A child of a hidden item is hidden as well, so giving a stroke this parent is enough to take
    // it off the board while keeping it in the scene.
    m_trash = new QGraphicsRectItem;
    m_trash->hide();
    stage->scene()->addItem(m_trash);
    // 2. Presses on the board come here; the tools popup starts hidden.
    stage->scene()->installEventFilter(this);
    m_popupTools->hide();
    // 3. Backgrounds.
    for (int k = 1; k <= m_campi.size(); ++k)
        lcampo(k)->setFace(k == 1 ? 1 : 2);
    selected_campo = 1;
    // 4. Players a side.
    numero_giocatori = 11;
    for (int n : Counts)
        m_moduli[n]->setFace(n == 11 ? 2 : 1);
    // 5. Token style.
    selected_avatar = 1;
    for (int k = 1; k <= m_avatars.size(); ++k)
        avatar(k)->setFace(k == 1 ? 2 : 1);
    // The list has to be stored before switch_avatar, which walks it to give the tokens their
    // first look.
    m_tokens = tokens;
    switch_avatar();
    // 6. Ball.
    is_ball_visible = true;
    ball_noball->setFace(1);
    // 7. A token is one piece to the pointer: ClipItem has no parts of its own.
    // 8. The move tool, as a press on its button would start it.
    press(QStringLiteral("btn_move"));
}

void TokenBoardController::endSetup()
{
    // Only the list is emptied; the items themselves stay where they are.
    removable.clear();
}

// True for the ball and for the board's tokens. An item that is not a ClipItem casts to null and
// is not found among the tokens, so strokes and the work area itself come out false.
bool TokenBoardController::isMovable(const QGraphicsItem *item) const
{
    return item && (item == m_ball ||
                    m_tokens.contains(qobject_cast<ClipItem *>(const_cast<QGraphicsItem *>(item)->toGraphicsObject())));
}

// QUndoStack calls redo as part of a push, when the edit has already been made. The redo functions
// handed in from this class therefore give the same result when repeated. With no stage left the
// edit stands but cannot be undone.
void TokenBoardController::pushDone(const QString &text, std::function<void()> redo, std::function<void()> undo)
{
    if (m_stage)
        m_stage->undoStack()->push(new BoardCommand(text, std::move(redo), std::move(undo), true));
}

// Popup handlers.

void TokenBoardController::press_config()
{
    show();
    raise();
}

void TokenBoardController::select_num_gioc(int players)
{
    // The check also protects the lookups below, since operator[] on the hash would insert a null
    // button for an unknown number.
    if (!m_moduli.contains(players))
        return;
    // The old button is released before the new one is lit, so choosing the current number again
    // still leaves it lit.
    m_moduli[numero_giocatori]->setFace(1);
    numero_giocatori = players;
    m_moduli[players]->setFace(2);
}

void TokenBoardController::select_avatar(int style)
{
    if (style < 1 || style > m_avatars.size())
        return;
    avatar(selected_avatar)->setFace(1);
    selected_avatar = style;
    avatar(style)->setFace(2);
}

void TokenBoardController::select_campo(int look)
{
    if (look < 1 || look > m_campi.size())
        return;
    lcampo(selected_campo)->setFace(2);
    selected_campo = look;
    lcampo(look)->setFace(1);
}

void TokenBoardController::switch_ball()
{
    is_ball_visible = !is_ball_visible;
    ball_noball->setFace(is_ball_visible ? 1 : 2);
}

void TokenBoardController::switch_avatar()
{
    for (ClipItem *token : std::as_const(m_tokens))
        token->setFace(selected_avatar);
}

// Puts the recorded choices on the board. The board's own step comes first and can already read
// the new values; the token style is set after it, so it holds for whatever that step did to the
// looks. The assignments made here are not pushed on the undo stack.
void TokenBoardController::ok_popup()
{
    hide();
    boardStep();
    switch_avatar();
    if (m_ball)
        m_ball->setVisible(is_ball_visible);
    m_sfondo->setFace(selected_campo);
    // Only five players take look 2 of the lines; 7, 9 and 11 share look 1.
    m_linee->setFace(numero_giocatori == 5 ? 2 : 1);
}

void TokenBoardController::press_tools()
{
    m_popupTools->show();
}

// Makes the named button's tool active, in the order: end the drag under way, switch tool, show
// the tool's look on the tools button, hide the popup. A name that is not in m_tools changes
// nothing.
void TokenBoardController::press(const QString &button)
{
    if (!m_tools.contains(button))
        return;
    if (button == QLatin1String("btn_clear"))
        reset_area_lavoro();
    // The active tool stops: a stroke or a move under way ends where it is.
    if (started_drag) {
        // This must happen while m_tool still names the old tool. Ending the drag takes the glow
        // off the token or finishes the arrow, and pushes the edit, before the next tool can start
        // its own.
        if (m_tool == Tool::Move)
            stop_move();
        else if (m_tool == Tool::Freehand && backline)
            stop_manolibera(backline->lastPoint());
    }
    m_tool = Tool::None;
    // Clear is a single action and not a lasting tool, so after raising its question the board is
    // back on move, even if delete was active before.
    if (button == QLatin1String("btn_move") || button == QLatin1String("btn_clear")) {
        m_tool = Tool::Move;
        btn_active = m_tools.value(QStringLiteral("btn_move"));
        m_btnTools->setFace(1);
    } else if (button == QLatin1String("btn_canc")) {
        m_tool = Tool::Delete;
        btn_active = m_tools.value(button);
        m_btnTools->setFace(5);
    } else {
        // Any remaining tool button lands here; only btn_libera_dash draws dashed, the others draw
        // a solid line.
        m_tool = Tool::Freehand;
        btn_active = m_tools.value(button);
        const bool dash = button == QLatin1String("btn_libera_dash");
        manolibera_selected = dash ? DASH : CONTINUA;
        m_btnTools->setFace(dash ? 4 : 3);
    }
    m_popupTools->hide();
}

// The stage's pointer.

bool TokenBoardController::eventFilter(QObject *watched, QEvent *event)
{
    // The guarded stage is tested first, as its scene cannot be asked for once it is gone.
    if (!m_stage || watched != m_stage->scene())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    // Qt sends a double click in place of the second of two quick presses. Treating both alike
    // keeps fast clicking on tools or strokes from losing every other press.
    case QEvent::GraphicsSceneMousePress:
    case QEvent::GraphicsSceneMouseDoubleClick: {
        // Taken here, so that the view keeps sending this press's moves and release.
        event->accept();
        const QPointF at = static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos();
        ErrorGuard::run("press", [&] { onPress(at); });
        // Returning true keeps the event from the scene, so the items never receive these mouse
        // events themselves.
        return true;
    }
    case QEvent::GraphicsSceneMouseMove: {
        const QPointF at = static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos();
        ErrorGuard::run("move", [&] { onMove(at); });
        return true;
    }
    case QEvent::GraphicsSceneMouseRelease: {
        const QPointF at = static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos();
        ErrorGuard::run("release", [&] { onRelease(at); });
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// Climbs from the item through its parents. The area itself counts as inside, and null gives
// false.
bool TokenBoardController::inWorkArea(const QGraphicsItem *item) const
{
    for (; item; item = item->parentItem()) {
        if (item == m_area)
            return true;
    }
    return false;
}

// Inside the work area it climbs until the parent is the area: with area, stroke and a line part
// nested in that order, a press on the part reports the stroke. A press on the bare area reports
// the area itself, which start_move and delete_obj both refuse.
QGraphicsItem *TokenBoardController::pieceOf(QGraphicsItem *item) const
{
    if (!item)
        return nullptr;
    if (inWorkArea(item)) {
        while (item != m_area && item->parentItem() != m_area)
            item = item->parentItem();
        return item;
    }
    return item->topLevelItem();
}

// The order of the checks decides who gets a press: the tools popup, the two fixed buttons, the
// board's own pieces, and only then the active tool. A tool therefore never acts through a button
// lying over the work area.
void TokenBoardController::onPress(const QPointF &scenePoint)
{
    // The scene lists items topmost first, so the first one is what the user sees under the
    // pointer.
    const QList<QGraphicsItem *> hit = m_stage->scene()->items(scenePoint);
    QGraphicsItem *top = hit.value(0);
    if (!top)
        return;
    if (m_popupTools->isAncestorOf(top) || top == m_popupTools) {
        // Only its buttons close the tools popup.
        if (auto *button = qobject_cast<ClipItem *>(top->toGraphicsObject()); button && top != m_popupTools)
            press(button->objectName());
        return;
    }
    if (top == m_btnTools) {
        press_tools();
        return;
    }
    if (top == m_btnConfig) {
        press_config();
        return;
    }
    if (pressPiece(top))
        return;
    QGraphicsItem *piece = pieceOf(top);
    switch (m_tool) {
    case Tool::Move:
        if (moveOnStage() || inWorkArea(top))
            start_move(piece, scenePoint);
        break;
    case Tool::Freehand:
        // Any item in the work area will do, so with this tool a press on a token starts an arrow
        // there and does not move the token.
        if (inWorkArea(top))
            start_manolibera(m_area->mapFromScene(scenePoint));
        break;
    case Tool::Delete:
        if (inWorkArea(top))
            delete_obj(piece);
        break;
    case Tool::None:
        break;
    }
}

void TokenBoardController::onMove(const QPointF &scenePoint)
{
    if (!started_drag)
        return;
    if (m_tool == Tool::Move)
        drag_to(scenePoint);
    else if (m_tool == Tool::Freehand)
        draw_manolibera(m_area->mapFromScene(scenePoint));
}

// A release can follow a press that began no drag, such as the press on a popup button that has
// just changed the tool. The stop functions see started_drag false and return at once.
void TokenBoardController::onRelease(const QPointF &scenePoint)
{
    if (m_tool == Tool::Move)
        stop_move();
    else if (m_tool == Tool::Freehand)
        stop_manolibera(m_area->mapFromScene(scenePoint));
}

// Move.

void TokenBoardController::start_move(QGraphicsItem *pressed, const QPointF &scenePoint)
{
    if (!isMovable(pressed))
        return;
    QGraphicsObject *object = pressed->toGraphicsObject();
    started_drag = true;
    moving_obj = object;
    // A tween still running on the position would pull the piece away from the pointer during the
    // drag.
    m_tweens->stop(object, TweenEngine::Property::Pos);
    // The item owns its effect; stop_move sets it to null, which deletes this one.
    object->setGraphicsEffect(new MoveGlow);
    const QPointF at = object->parentItem() ? object->parentItem()->mapFromScene(scenePoint) : scenePoint;
    // Keeps the grabbed spot under the pointer. A token at (100, 50) pressed at (110, 55) gives
    // (-10, -5), so a pointer at (210, 155) puts it at (200, 150) instead of centring it there.
    m_dragOffset = object->pos() - at;
    // Read after the tween has stopped, so an undo returns the piece to where the drag really
    // began.
    m_dragFrom = object->pos();
}

void TokenBoardController::drag_to(const QPointF &scenePoint)
{
    if (!started_drag || !moving_obj)
        return;
    const QPointF at = moving_obj->parentItem() ? moving_obj->parentItem()->mapFromScene(scenePoint) : scenePoint;
    // The board's limits are applied to the piece's position, not to the pointer's, in the
    // coordinates of the piece's parent.
    moving_obj->setPos(confine(at + m_dragOffset));
}

void TokenBoardController::stop_move()
{
    if (!started_drag)
        return;
    // Cleared before anything else, so the drag is over even when the piece was deleted meanwhile
    // and the function leaves below.
    started_drag = false;
    if (!moving_obj)
        return;
    QGraphicsObject *object = moving_obj;
    object->setGraphicsEffect(nullptr);
    const QPointF from = m_dragFrom;
    const QPointF to = object->pos();
    // A press without movement pushes no command, yet dropped is still called for it at the end.
    if (from != to) {
        // The command may live longer than the piece, so it holds a guarded pointer and does
        // nothing once the piece is gone.
        QPointer<QGraphicsObject> piece(object);
        pushDone(
            QStringLiteral("move"),
            [piece, to] {
                if (piece)
                    piece->setPos(to);
            },
            [piece, from] {
                if (piece)
                    piece->setPos(from);
            });
    }
    dropped(object);
}

// Freehand.

void TokenBoardController::start_manolibera(const QPointF &point)
{
    started_drag = true;
    // The stroke joins the area and the removable list at once, so a clear during the drawing
    // would take it too; its undo command is pushed only when it is finished.
    backline = new StrokeItem(point, BACK_THICKNESS, LINE_THICKNESS, QColor::fromRgb(LINE_COLOR), m_area);
    removable.append(backline);
    manolibera_distance = 0;
    prevX = point.x();
    prevY = point.y();
    FreehandTrace::restart(lastpoints, point, LASTPOINTS);
}

void TokenBoardController::draw_manolibera(const QPointF &point)
{
    if (!started_drag || !backline)
        return;
    // manolibera_alpha acts as a counter whose parity is the opacity: 3 % 2 gives 1, a visible
    // run, and 4 % 2 gives 0, a gap. The opacity is set before lineTo adds the point. Solid lines
    // skip the whole test.
    if (manolibera_selected == DASH &&
        FreehandTrace::dash(manolibera_distance, prevX, prevY, manolibera_alpha, point, DASH_RUN))
        backline->setLineOpacity(manolibera_alpha % 2);
    FreehandTrace::record(lastpoints, point);
    backline->lineTo(point);
}

void TokenBoardController::stop_manolibera(const QPointF &point)
{
    if (!started_drag || !backline)
        return;
    started_drag = false;
    // The commands need their own copy of the pointer, because backline will point to the next
    // stroke when one is started.
    StrokeItem *stroke = backline;
    // The head points from the first of the kept points to the release point, so it follows the
    // recent course of the line and not just its last small step, which may jitter.
    stroke->finish(arrowhead(lastpoints.first(), point));
    pushDone(
        QStringLiteral("stroke"), [this, stroke] { restoreStroke(stroke); }, [this, stroke] { removeStroke(stroke); });
}

// Can be repeated without harm: taking out a stroke that is no longer listed does nothing, and the
// parent is simply set again.
void TokenBoardController::removeStroke(StrokeItem *stroke)
{
    removable.removeOne(stroke);
    stroke->setParentItem(m_trash);
}

// The reverse of removeStroke. The area is visible, so the stroke shows again, and the check keeps
// it from being listed twice when a redo repeats the edit.
void TokenBoardController::restoreStroke(StrokeItem *stroke)
{
    stroke->setParentItem(m_area);
    if (!removable.contains(stroke))
        removable.append(stroke);
}

// Delete and clear.

void TokenBoardController::delete_obj(QGraphicsItem *pressed)
{
    // The bare area, the tokens and the ball are refused here; after that only a stroke still in
    // the removable list is accepted.
    if (!pressed || pressed == m_area || isMovable(pressed))
        return;
    auto *stroke = qobject_cast<StrokeItem *>(pressed->toGraphicsObject());
    if (!stroke || !removable.contains(stroke))
        return;
    removeStroke(stroke);
    pushDone(
        QStringLiteral("delete"), [this, stroke] { removeStroke(stroke); }, [this, stroke] { restoreStroke(stroke); });
}

// Clears nothing itself: cancella_tutto is handed to the question as its callback.
void TokenBoardController::reset_area_lavoro()
{
    new Popup_si_annulla(m_stage ? m_stage->overlay() : parentWidget(), MSG_CANCELLA,
                         [this] { ErrorGuard::run("cancella_tutto", [this] { cancella_tutto(); }); });
}

void TokenBoardController::cancella_tutto()
{
    // A copy is needed because removeStroke shortens removable during the loop. The undo command
    // keeps it as well, together with the two texts read before they are emptied.
    const QList<StrokeItem *> strokes = removable;
    const QString titolo = m_titolo->text();
    const QString descrizione = m_descrizione->toPlainText();
    for (StrokeItem *stroke : strokes)
        removeStroke(stroke);
    removable.clear();
    m_titolo->setText(QString());
    m_descrizione->setPlainText(QString());
    clearBoard();
    // One command covers all strokes and both texts, so a single undo brings them back together.
    // What clearBoard did is not part of it.
    pushDone(
        QStringLiteral("clear"),
        [this, strokes] {
            for (StrokeItem *stroke : strokes)
                removeStroke(stroke);
            m_titolo->clear();
            m_descrizione->clear();
        },
        [this, strokes, titolo, descrizione] {
            // Strokes return in their old order, and since siblings at the same height stack by
            // insertion, they overlap one another as before.
            for (StrokeItem *stroke : strokes)
                restoreStroke(stroke);
            m_titolo->setText(titolo);
            m_descrizione->setPlainText(descrizione);
        });
}

/*
 * Builds the placed pieces of a token board as ClipItems whose numbered faces are painted by
 * TokenBoardArt. Pieces that stand on their own get a position and a layer and are added to the
 * scene, while tokens and the ball are only given a parent and are placed by the caller. Object
 * names and the order in which faces are added form the link to TokenBoardController, which finds
 * tools and the ball by name and picks looks by number, so neither can change on one side alone.
 */
#include "TokenBoardPieces.h"

#include "ClipItem.h"
#include "TokenBoardArt.h"
#include "styles/OrvaldaStyle.h"

#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

namespace TokenBoardPieces {

namespace {

// Layers, bottom up; the tokens of a board that keeps them outside the work area lie on TOKENS.
constexpr qreal Z_BACKGROUND = 0;
constexpr qreal Z_LINES = 1;
// Above the background and the lines, so that the work area is the topmost item for a press on the
// empty pitch.
constexpr qreal Z_WORK = 2;
constexpr qreal Z_BUTTONS = 20;
// Above the buttons, so the open popup takes the presses wherever it covers one.
constexpr qreal Z_POPUP = 30;

// One row of the tools popup. The name becomes the button's object name and the label is the UTF-8
// text shown beside the icon.
struct Tool
{
    const char *name;
    TokenBoardArt::Icon icon;
    const char *label;
};

// The order is that of the rows from top to bottom. The names are the ones
// TokenBoardController::press compares with.
const Tool Tools[] = {
    {"btn_move", TokenBoardArt::Icon::Move, "Sposta"},
    {"btn_libera", TokenBoardArt::Icon::Freehand, "Freccia"},
    {"btn_libera_dash", TokenBoardArt::Icon::Dash, "Freccia tratteggiata"},
    {"btn_canc", TokenBoardArt::Icon::Delete, "Cancella freccia"},
    {"btn_clear", TokenBoardArt::Icon::Clear, "Cancella tutto"},
};

// Each button is 6 lower than its row. Five rows and the two pads make 5 * 54 + 16 = 286 for the
// panel's height.
constexpr qreal ToolRow = 54;
constexpr qreal PopupWidth = 286;
constexpr qreal PopupPad = 8;

} // namespace

ClipItem *background(QGraphicsScene *scene)
{
    // Every piece of a token board restores its own painter state; the view need not save it.
    for (QGraphicsView *view : scene->views())
        view->setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    auto *item = new ClipItem(QStringLiteral("area_sfondo"));
    // The look is captured by value because the face is painted long after this loop has ended.
    for (int look = 1; look <= TokenBoardArt::BACKGROUNDS; ++look)
        item->addFace(WORK_AREA, [look](QPainter &p) { TokenBoardArt::background(p, look, WORK_AREA); });
    item->setPos(WORK_AREA_AT);
    item->setZValue(Z_BACKGROUND);
    // Drawn once into a pixmap: a token dragged over it repaints only the pixels it uncovers.
    item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    scene->addItem(item);
    return item;
}

ClipItem *pitchLines(QGraphicsScene *scene)
{
    auto *item = new ClipItem(QStringLiteral("area_lineecampo"));
    // Look 2 must stay the five a side pitch, as ok_popup selects it for five players.
    for (int look = 1; look <= 2; ++look)
        item->addFace(WORK_AREA, [look](QPainter &p) { TokenBoardArt::pitchLines(p, look, PITCH); });
    item->setPos(WORK_AREA_AT);
    item->setZValue(Z_LINES);
    item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    scene->addItem(item);
    return item;
}

// Strokes are made children of this item and share its coordinates, with the origin at
// WORK_AREA_AT in the scene.
ClipItem *workArea(QGraphicsScene *scene, const QString &name)
{
    // Clear, yet a press anywhere on it is a press on the work area.
    auto *item = new ClipItem(name);
    item->addFace(WORK_AREA, [](QPainter &) {});
    item->setPos(WORK_AREA_AT);
    item->setZValue(Z_WORK);
    scene->addItem(item);
    return item;
}

ClipItem *toolsButton(QGraphicsScene *scene)
{
    auto *item = new ClipItem(QStringLiteral("btn_tools"));
    // The face is drawn from the origin and the item is moved to the button's corner, so the
    // offset is not applied twice.
    const QRectF box(QPointF(0, 0), TOOLS_BUTTON.size());
    // Looks 1 move, 3 freehand, 4 dashed freehand, 5 delete; look 2 is move's too.
    const TokenBoardArt::Icon looks[] = {TokenBoardArt::Icon::Move, TokenBoardArt::Icon::Move,
                                         TokenBoardArt::Icon::Freehand, TokenBoardArt::Icon::Dash,
                                         TokenBoardArt::Icon::Delete};
    // Faces are added in the array's order, and press asks for them by number: 1, 3, 4 and 5. A
    // new icon belongs at the end.
    for (TokenBoardArt::Icon icon : looks) {
        item->addFace(box, [box, icon](QPainter &p) {
            TokenBoardArt::plate(p, box, false);
            TokenBoardArt::icon(p, icon, box);
        });
    }
    item->setPos(TOOLS_BUTTON.topLeft());
    item->setZValue(Z_BUTTONS);
    scene->addItem(item);
    return item;
}

ClipItem *toolsPopup(QGraphicsScene *scene)
{
    auto *popup = new ClipItem(QStringLiteral("popup_tools"));
    const QRectF panel(0, 0, PopupWidth, PopupPad * 2 + ToolRow * std::size(Tools));
    popup->addFace(panel, [panel](QPainter &p) {
        p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
        p.setBrush(QColor(0x1c, 0x22, 0x28, 235));
        p.drawRoundedRect(panel.adjusted(1, 1, -1, -1), 14, 14);
    });
    QFont font = QFont();
    font.setPixelSize(OrvaldaStyle::TEXT_PX - 2);
    font.setBold(true);
    for (size_t i = 0; i < std::size(Tools); ++i) {
        const Tool &tool = Tools[i];
        // As a child of the popup the button enters the scene, moves and hides with it, and
        // setupCommon finds it among the popup's children.
        auto *button = new ClipItem(QLatin1String(tool.name), popup);
        const QRectF box(0, 0, PopupWidth - 2 * PopupPad, ToolRow - 6);
        button->addFace(box, [box, tool, font](QPainter &p) {
            TokenBoardArt::plate(p, box, false);
            // The icon takes a square as wide as the button is high, 48, and the text begins at 48
            // + 12 = 60, clear of it.
            TokenBoardArt::icon(p, tool.icon, QRectF(4, 0, box.height(), box.height()));
            p.setPen(Qt::white);
            p.setFont(font);
            p.drawText(box.adjusted(box.height() + 12, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromUtf8(tool.label));
        });
        // The extra 3 is half of the gap between buttons: the first starts at 11 and the last ends
        // at 227 + 48 = 275, which leaves 11 below it as well.
        button->setPos(PopupPad, PopupPad + 3 + ToolRow * qreal(i));
    }
    popup->setPos(TOOLS_BUTTON.left(), TOOLS_BUTTON.bottom() + 8);
    popup->setZValue(Z_POPUP);
    scene->addItem(popup);
    return popup;
}

ClipItem *configButton(QGraphicsScene *scene)
{
    auto *item = new ClipItem(QStringLiteral("btn_config"));
    const QRectF box(QPointF(0, 0), CONFIG_BUTTON.size());
    item->addFace(box, [box](QPainter &p) {
        TokenBoardArt::plate(p, box, false);
        TokenBoardArt::icon(p, TokenBoardArt::Icon::Config, box);
    });
    item->setPos(CONFIG_BUTTON.topLeft());
    item->setZValue(Z_BUTTONS);
    scene->addItem(item);
    return item;
}

// Adds one face for each style, in order, so that face numbers equal the values of
// selected_avatar. Without a parent the caller has to add the item to a scene.
ClipItem *token(const QString &name, bool red, QGraphicsItem *parent)
{
    auto *item = new ClipItem(name, parent);
    for (int style = 1; style <= TokenBoardArt::STYLES; ++style)
        item->addFace(TokenBoardArt::tokenBounds(), [red, style](QPainter &p) { TokenBoardArt::token(p, red, style); });
    // A dragged token is blitted, not drawn again, at every step.
    item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return item;
}

ClipItem *ball(QGraphicsItem *parent)
{
    // setupCommon looks for this very name among the work area's direct children, so the ball is
    // found only if the parent passed here is the work area.
    auto *item = new ClipItem(QStringLiteral("pallamoduli"), parent);
    item->addFace(TokenBoardArt::ballBounds(), [](QPainter &p) { TokenBoardArt::ball(p); });
    return item;
}

} // namespace TokenBoardPieces

/*
 * Builds the pieces of the formations board in the scene and hands them to the controller when the
 * board starts. The constructor makes the pitch, the tokens, the tools and the selector, but
 * chooses no formation; that is done by the controller's setup, called from startBoard. The two
 * sides meet through object names, by which the controller finds tokens and buttons, and through
 * face numbers: face n of the selector shows its n-th panel, and a formation button has face 1
 * when plain and face 2 when chosen.
 */
#include "Lavagna_moduli.h"

#include "Popup_lavagna_moduli.h"
#include "drawing/ClipItem.h"
#include "drawing/TokenBoardArt.h"
#include "drawing/TokenBoardPieces.h"

#include <QFont>
#include <QGraphicsScene>
#include <QPainter>

namespace {

// The selector's two columns lie in the strips beside the pitch, red on the left, blue on the right.
constexpr qreal ColumnWidth = 58;
constexpr qreal RedColumn = 3;
// 1280 - 3 - 58 = 1219, which leaves the same 3 units to the right edge as the red column has to
// the left one.
constexpr qreal BlueColumn = 1280 - 3 - ColumnWidth;
constexpr qreal ColumnTop = 92;
constexpr qreal ButtonHeight = 40;
// Leaves 6 units between buttons that are 40 high.
constexpr qreal ButtonStep = 46;
constexpr qreal HeadHeight = 30;
constexpr qreal SelectorZ = 25;

// Puts a dash between the characters of a key: "4231" is shown as "4-2-3-1". Each line of a
// formation is therefore a single digit.
QString shown(const QString &key)
{
    QStringList digits;
    for (QChar c : key)
        digits << QString(c);
    return digits.join(QLatin1Char('-'));
}

void drawButton(QPainter &p, const QRectF &box, bool red, const QString &key, bool chosen)
{
    const QColor team = TokenBoardArt::team(red);
    p.setPen(QPen(chosen ? QColor(Qt::white) : team.lighter(130), chosen ? 2.5 : 2));
    p.setBrush(chosen ? team : QColor(0x1c, 0x22, 0x28, 230));
    // The inset keeps the outline inside the box: half of the widest pen is 1.25, less than 1.5.
    p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
    QFont font;
    // Four-digit keys grow to seven characters with their dashes and get the smaller font to fit
    // the narrow button.
    font.setPixelSize(key.size() > 3 ? 12 : 14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, shown(key));
}

} // namespace

Lavagna_moduli::Lavagna_moduli(QWidget *container)
    : BoardMainScreen(container, "modulo_titolo_tf", "modulo_descrizione_tf"), modulo_titolo_tf(titleField()),
      modulo_descrizione_tf(descriptionField())
{
    setObjectName(QStringLiteral("Lavagna_moduli"));
    placeFields(TokenBoardPieces::TITLE_FIELD, TokenBoardPieces::DESCRIPTION_FIELD);
    QGraphicsScene *s = scene();
    area_sfondo = TokenBoardPieces::background(s);
    area_lineecampo = TokenBoardPieces::pitchLines(s);
    area_lavoro_moduli = TokenBoardPieces::workArea(s, QStringLiteral("area_lavoro_moduli"));
    // The tokens start on their keeper's spot; the start lays them out from there.
    for (int k = 1; k <= 11; ++k) {
        // The controller's setup looks the tokens up by these names, r1 to r11 and b1 to b11.
        // Number 1 is the goalkeeper, as the first place in each formation row is.
        TokenBoardPieces::token(QStringLiteral("r%1").arg(k), true, area_lavoro_moduli)->setPos(100, 360);
        TokenBoardPieces::token(QStringLiteral("b%1").arg(k), false, area_lavoro_moduli)->setPos(1010, 360);
    }
    TokenBoardPieces::ball(area_lavoro_moduli)->setPos(TokenBoardPieces::PITCH.center());
    btn_config = TokenBoardPieces::configButton(s);
    btn_tools = TokenBoardPieces::toolsButton(s);
    popup_tools = TokenBoardPieces::toolsPopup(s);
    buildSelector();
}

// Makes one panel for each team size, with a column of buttons for each side. The order 11, 9, 7,
// 5 has to agree with Popup_lavagna_moduli::panelOf, which turns a team size into the selector's
// face; a change here without one there would open the wrong panel.
void Lavagna_moduli::buildSelector()
{
    selettore_moduli = new ClipItem(QStringLiteral("selettore_moduli"));
    QList<ClipItem *> panels;
    const int counts[] = {11, 9, 7, 5};
    for (int players : counts) {
        // The selector's look is its panel; a panel's own face is empty, its columns carry it.
        selettore_moduli->addFace(QRectF(), [](QPainter &) {});
        auto *panel = new ClipItem(QStringLiteral("pannello_%1").arg(players), selettore_moduli);
        panel->addFace(QRectF(), [](QPainter &) {});
        const QStringList &keys = Popup_lavagna_moduli::keys(players);
        // Grows with the number of formations: 8 keys give 30 + 8 + 46 * 8 = 406, 3 keys give 176.
        const qreal height = HeadHeight + 8 + ButtonStep * keys.size();
        for (int side = 0; side < 2; ++side) {
            const bool red = side == 0;
            auto *column = new ClipItem(red ? QStringLiteral("colonna_casa") : QStringLiteral("colonna_ospiti"), panel);
            const QRectF box(0, 0, ColumnWidth, height);
            // The painter function outlives this loop, so it holds copies of box and red, not
            // references.
            column->addFace(box, [box, red](QPainter &p) {
                p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
                p.setBrush(QColor(0x12, 0x17, 0x1c, 200));
                p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 10, 10);
                QFont font;
                font.setPixelSize(11);
                font.setBold(true);
                p.setFont(font);
                p.setPen(TokenBoardArt::team(red).lighter(150));
                p.drawText(QRectF(0, 4, box.width(), HeadHeight), Qt::AlignCenter,
                           red ? QStringLiteral("CASA") : QStringLiteral("OSPITI"));
            });
            column->setPos(red ? RedColumn : BlueColumn, ColumnTop);
            for (int i = 0; i < keys.size(); ++i) {
                const QString key = keys[i];
                // The name is built as the controller builds it to find the button again, for
                // example "rosso442_btn".
                auto *button = new ClipItem(
                    (red ? QStringLiteral("rosso") : QStringLiteral("blu")) + key + QStringLiteral("_btn"), column);
                const QRectF face(0, 0, ColumnWidth - 8, ButtonHeight);
                // The order of the two faces matters: the controller sets face 1 for a plain
                // button and face 2 for the chosen one.
                button->addFace(face, [face, red, key](QPainter &p) { drawButton(p, face, red, key, false); });
                button->addFace(face, [face, red, key](QPainter &p) { drawButton(p, face, red, key, true); });
                button->setPos(4, HeadHeight + 4 + ButtonStep * i);
            }
        }
        // True only for the first panel, so the one for 11 players is open until the selector's
        // face changes.
        panel->setVisible(panels.isEmpty());
        panels.append(panel);
    }
    // Faces count from 1 and the list from 0, hence i + 1. The lambda keeps its own copy of the
    // list; the panels are children of the selector that sends the signal.
    connect(selettore_moduli, &ClipItem::faceChanged, this, [panels](int face) {
        for (int i = 0; i < panels.size(); ++i)
            panels[i]->setVisible(i + 1 == face);
    });
    selettore_moduli->setZValue(SelectorZ);
    scene()->addItem(selettore_moduli);
}

// Runs after the constructor, as setup needs all the pieces. Only the controller's own widget is
// hidden at the end; the pieces it works on lie in the scene and stay visible.
void Lavagna_moduli::startBoard()
{
    pp_lav_mod = new Popup_lavagna_moduli(overlay());
    pp_lav_mod->setup(this, modulo_titolo_tf, modulo_descrizione_tf, area_lavoro_moduli, area_lineecampo, area_sfondo,
                      btn_tools, popup_tools, btn_config, selettore_moduli);
    pp_lav_mod->hide();
}

/*
 * Lays out the tactics board in the constructor: fields, background, pitch lines, work area with
 * the ball, two teams of eleven tokens and the tool buttons. startBoard() then makes the
 * controller on the overlay and passes it these pieces. The tokens must be in place by then,
 * because the controller takes the positions it finds as their start positions.
 */
#include "Lavagna_tattica.h"

#include "Popup_lavagna_tattica.h"
#include "drawing/ClipItem.h"
#include "drawing/TokenBoardPieces.h"

#include <QGraphicsScene>

namespace {

// Above the work area and every stroke on it, below the buttons and the tools
// popup.
constexpr qreal TokensZ = 10;

// Where the layout puts the red tokens, in main-screen coordinates: a 4-4-2 in
// the left half. The blue ones stand mirrored in the right half.
const QPointF RedStarts[11] = {{170, 446}, {320, 206}, {320, 366}, {320, 526}, {320, 686}, {470, 206},
                               {470, 366}, {470, 526}, {470, 686}, {590, 366}, {590, 526}};
// Twice the x of the mirror axis, which lies at 642: a red token at 170 has its blue twin at 1284
// - 170 = 1114, with the same y.
constexpr qreal MirrorX = 1284;

} // namespace

Lavagna_tattica::Lavagna_tattica(QWidget *container)
    : BoardMainScreen(container, "tattica_titolo_tf", "tattica_descrizione_tf"), tattica_titolo_tf(titleField()),
      tattica_descrizione_tf(descriptionField())
{
    setObjectName(QStringLiteral("Lavagna_tattica"));
    placeFields(TokenBoardPieces::TITLE_FIELD, TokenBoardPieces::DESCRIPTION_FIELD);
    QGraphicsScene *s = scene();
    area_sfondo = TokenBoardPieces::background(s);
    area_lineecampo = TokenBoardPieces::pitchLines(s);
    area_lavoro_tattica = TokenBoardPieces::workArea(s, QStringLiteral("area_lavoro_tattica"));
    TokenBoardPieces::ball(area_lavoro_tattica)->setPos(TokenBoardPieces::PITCH.center());
    for (int k = 1; k <= 11; ++k) {
        ClipItem *red = TokenBoardPieces::token(QStringLiteral("tr%1").arg(k), true);
        red->setPos(RedStarts[k - 1]);
        ClipItem *blue = TokenBoardPieces::token(QStringLiteral("tb%1").arg(k), false);
        blue->setPos(MirrorX - RedStarts[k - 1].x(), RedStarts[k - 1].y());
        // Tokens go straight into the scene rather than under the work area, so their positions
        // are scene coordinates and TokensZ ranks them against the other top-level pieces.
        for (ClipItem *token : {red, blue}) {
            token->setZValue(TokensZ);
            s->addItem(token);
        }
        // Appended in number order: the controller finds token k at index k - 1.
        rossi.append(red);
        blu.append(blue);
    }
    btn_config = TokenBoardPieces::configButton(s);
    btn_tools = TokenBoardPieces::toolsButton(s);
    popup_tools = TokenBoardPieces::toolsPopup(s);
}

void Lavagna_tattica::startBoard()
{
    pp_lav_tat = new Popup_lavagna_tattica(overlay());
    pp_lav_tat->setup(this, tattica_titolo_tf, tattica_descrizione_tf, area_lavoro_tattica, area_lineecampo,
                      area_sfondo, btn_tools, popup_tools, btn_config, rossi, blu);
    pp_lav_tat->hide();
}

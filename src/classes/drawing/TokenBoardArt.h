#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The pictures of the token boards, drawn by our code: the tokens in their four styles for both
// teams, the ball, the twelve pitch backgrounds, the two sets of pitch lines, the tool icons and the
// plates of the boards' buttons. Tokens and the ball are drawn centred on the origin.
namespace TokenBoardArt {

constexpr qreal TOKEN_RADIUS = 22;
constexpr qreal BALL_RADIUS = 12;
constexpr int STYLES = 4;
constexpr int BACKGROUNDS = 12;

enum class Icon
{
    Move,
    Freehand,
    Dash,
    Delete,
    Clear,
    Config
};

QColor team(bool red);
void token(QPainter &p, bool red, int style);
QRectF tokenBounds();
void ball(QPainter &p);
QRectF ballBounds();
void background(QPainter &p, int look, const QRectF &area);
// Look 1 the standard pitch, look 2 five a side, inside the playing area `pitch`.
void pitchLines(QPainter &p, int look, const QRectF &pitch);
void icon(QPainter &p, Icon which, const QRectF &box);
// A rounded plate for a button; `lit` for the chosen one.
void plate(QPainter &p, const QRectF &box, bool lit);

} // namespace TokenBoardArt

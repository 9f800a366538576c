/*
 * Paints the tokens, ball, grounds, pitch lines, button plates and icons of a board. Tokens and
 * the ball are drawn about the origin, so the caller moves the painter to their place first; the
 * rest fit the rectangle they are given. background() fills its area with solid colour and so has
 * to run before pitchLines() and anything standing on it. The painting functions offered to
 * callers save the painter and restore it, which also undoes their clips and rotations; the
 * private arrowTip() instead works with the pen its caller has set.
 */
#include "TokenBoardArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace TokenBoardArt {

namespace {

const QColor Red(0xd3, 0x2f, 0x2f);
const QColor Blue(0x1e, 0x5a, 0xc8);
// Slightly see-through, so the ground tints the lines.
const QColor Chalk(255, 255, 255, 235);

// One row per look: base fills the whole area and pattern picks the branch of background() that
// lays band over it. Pattern 0 leaves band unused.
struct Ground
{
    QColor base;
    QColor band;
    int pattern; // 0 plain, 1 vertical bands, 2 horizontal bands, 3 checks, 4 diagonal, 5 fine bands
};

// The twelve backgrounds, in the order of their looks.
const Ground Grounds[BACKGROUNDS] = {
    {QColor(0x2e, 0x7d, 0x32), QColor(0x38, 0x8e, 0x3c), 1}, {QColor(0x2e, 0x7d, 0x32), QColor(0x38, 0x8e, 0x3c), 2},
    {QColor(0x33, 0x80, 0x36), QColor(0x3c, 0x91, 0x40), 3}, {QColor(0x1b, 0x5e, 0x20), QColor(0x1b, 0x5e, 0x20), 0},
    {QColor(0x55, 0x8b, 0x2f), QColor(0x64, 0x9a, 0x3a), 1}, {QColor(0x00, 0x79, 0x6b), QColor(0x00, 0x89, 0x7b), 4},
    {QColor(0x15, 0x65, 0xc0), QColor(0x19, 0x76, 0xd2), 0}, {QColor(0xa8, 0x4a, 0x2c), QColor(0xb5, 0x57, 0x37), 2},
    {QColor(0x2f, 0x3b, 0x3a), QColor(0x35, 0x43, 0x42), 0}, {QColor(0x1a, 0x23, 0x7e), QColor(0x28, 0x35, 0x93), 1},
    {QColor(0x4c, 0x7a, 0x3d), QColor(0x57, 0x86, 0x47), 5}, {QColor(0x4a, 0x34, 0x6e), QColor(0x56, 0x3f, 0x7c), 3},
};

// The outline about the origin stays within r on every side, so the shirt fits the same bounds as
// the round tokens.
QPainterPath shirt(qreal r)
{
    QPainterPath path;
    path.moveTo(-0.35 * r, -0.9 * r);
    path.lineTo(-0.95 * r, -0.6 * r);
    path.lineTo(-1.0 * r, -0.1 * r);
    path.lineTo(-0.62 * r, -0.05 * r);
    path.lineTo(-0.62 * r, 0.95 * r);
    path.lineTo(0.62 * r, 0.95 * r);
    path.lineTo(0.62 * r, -0.05 * r);
    path.lineTo(1.0 * r, -0.1 * r);
    path.lineTo(0.95 * r, -0.6 * r);
    path.lineTo(0.35 * r, -0.9 * r);
    path.quadTo(0, -0.55 * r, -0.35 * r, -0.9 * r);
    path.closeSubpath();
    return path;
}

// The angle is in radians and, with y growing downwards, turns clockwise on screen. The two rear
// corners lie size behind the tip and 0.55 of size to each side: tip (0, 0), angle 0 and size 10
// give (-10, 5.5) and (-10, -5.5). The brush is left off afterwards.
void arrowTip(QPainter &p, const QPointF &tip, qreal angle, qreal size)
{
    const QPointF u(std::cos(angle), std::sin(angle));
    const QPointF n(-u.y(), u.x());
    QPolygonF head{tip, tip - u * size + n * size * 0.55, tip - u * size - n * size * 0.55};
    // Filling with the pen's colour makes the head match its line, so the pen must be set before
    // the call.
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

} // namespace

QColor team(bool red)
{
    return red ? Red : Blue;
}

QRectF tokenBounds()
{
    // The margin of 2 holds what goes past the radius; the default style's shadow, shifted down by
    // 2, uses it fully. A style painting farther out needs more here.
    const qreal r = TOKEN_RADIUS + 2;
    return QRectF(-r, -r, 2 * r, 2 * r);
}

void token(QPainter &p, bool red, int style)
{
    const qreal r = TOKEN_RADIUS;
    const QColor colour = team(red);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Style 2 is a shirt, 3 a ring and 4 a shaded sphere; any other value gets the plain disc.
    switch (style) {
    case 2:
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour);
        p.drawPath(shirt(r));
        p.setPen(QPen(colour.darker(140), 2));
        p.drawLine(QPointF(-0.62 * r, 0.45 * r), QPointF(0.62 * r, 0.45 * r));
        break;
    case 3:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(0, 0), r, r);
        // The ring's pen covers 0.63 to 0.93 of the radius, leaving a thin white rim outside and a
        // white gap around the centre dot.
        p.setPen(QPen(colour, 0.3 * r));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), 0.78 * r, 0.78 * r);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QPointF(0, 0), 0.28 * r, 0.28 * r);
        break;
    case 4: {
        // The light sits up and to the left. The lower right rim lies about 1.53 radii from it,
        // beyond the gradient's 1.4, and so takes the darkest shade.
        QRadialGradient shine(QPointF(-0.35 * r, -0.4 * r), 1.4 * r);
        shine.setColorAt(0, colour.lighter(170));
        shine.setColorAt(0.45, colour);
        shine.setColorAt(1, colour.darker(190));
        p.setPen(QPen(QColor(0, 0, 0, 120), 1.5));
        p.setBrush(shine);
        p.drawEllipse(QPointF(0, 0), r, r);
        break;
    }
    default:
        // The shadow is painted first so that the disc covers all but its edge.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawEllipse(QPointF(1.5, 2), r, r);
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(colour);
        // Half of the 3-wide outline falls outside the path, so the smaller radius makes the disc
        // end exactly at r.
        p.drawEllipse(QPointF(0, 0), r - 1.5, r - 1.5);
        break;
    }
    p.restore();
}

QRectF ballBounds()
{
    const qreal r = BALL_RADIUS + 2;
    return QRectF(-r, -r, 2 * r, 2 * r);
}

void ball(QPainter &p)
{
    const qreal r = BALL_RADIUS;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), r, r);
    // A pentagon in the middle and five patches at the rim.
    QPolygonF pentagon;
    for (int i = 0; i < 5; ++i) {
        // Starting at minus a quarter turn puts the first corner at the top; each step is 72
        // degrees.
        const qreal a = -M_PI / 2 + i * 2 * M_PI / 5;
        pentagon << QPointF(std::cos(a), std::sin(a)) * 0.38 * r;
    }
    p.setBrush(QColor(0x22, 0x22, 0x22));
    p.drawPolygon(pentagon);
    // The patches are centred on the rim, so half of each would stick out without this clip. It is
    // set after the outline is drawn and lasts until restore().
    p.setClipRegion(QRegion(QRect(-int(r), -int(r), int(2 * r), int(2 * r)), QRegion::Ellipse));
    for (int i = 0; i < 5; ++i) {
        const qreal a = -M_PI / 2 + i * 2 * M_PI / 5;
        const QPointF c = QPointF(std::cos(a), std::sin(a)) * 1.0 * r;
        p.drawEllipse(c, 0.32 * r, 0.32 * r);
        // The seam runs from the pentagon's corner to 0.75 of the radius, inside the patch, which
        // begins at 0.68, so no gap shows.
        p.drawLine(pentagon[i], QPointF(std::cos(a), std::sin(a)) * 0.75 * r);
    }
    p.restore();
}

void background(QPainter &p, int look, const QRectF &area)
{
    // Looks count from 1, so look 1 reads index 0. A value out of range falls back to the first
    // ground.
    const Ground &g = Grounds[(look >= 1 && look <= BACKGROUNDS) ? look - 1 : 0];
    p.save();
    p.fillRect(area, g.base);
    // The checks and diagonals run past the edges and are cut here.
    p.setClipRect(area);
    p.setPen(Qt::NoPen);
    p.setBrush(g.band);
    switch (g.pattern) {
    case 1:
    case 5: {
        // Stepping by two widths leaves base showing between bands: 14 parts make 7 bands, 40 make
        // 20 fine ones.
        const qreal w = g.pattern == 1 ? area.width() / 14 : area.width() / 40;
        for (qreal x = area.left(); x < area.right(); x += 2 * w)
            p.drawRect(QRectF(x, area.top(), w, area.height()));
        break;
    }
    case 2: {
        const qreal h = area.height() / 10;
        for (qreal y = area.top(); y < area.bottom(); y += 2 * h)
            p.drawRect(QRectF(area.left(), y, area.width(), h));
        break;
    }
    case 3: {
        // The side comes from the height alone to keep the checks square: eight rows, and as many
        // columns as the width takes, the last one perhaps cut.
        const qreal s = area.height() / 8;
        int row = 0;
        for (qreal y = area.top(); y < area.bottom(); y += s, ++row) {
            int col = 0;
            for (qreal x = area.left(); x < area.right(); x += s, ++col) {
                if ((row + col) % 2 == 0)
                    p.drawRect(QRectF(x, y, s, s));
            }
        }
        break;
    }
    case 4: {
        const qreal w = area.height() / 6;
        // Each band leans right by the area's height on its way up, so the first starts that far
        // to the left. With height 600 and left 0 it runs from x = -600 at the bottom to 0 at the
        // top, which covers the upper left corner.
        for (qreal x = area.left() - area.height(); x < area.right(); x += 2 * w) {
            QPolygonF band{QPointF(x, area.bottom()), QPointF(x + w, area.bottom()),
                           QPointF(x + w + area.height(), area.top()), QPointF(x + area.height(), area.top())};
            p.drawPolygon(band);
        }
        break;
    }
    default: {
        // A soft light in the middle keeps a plain ground from looking flat.
        QRadialGradient light(area.center(), area.width() * 0.6);
        light.setColorAt(0, QColor(255, 255, 255, 28));
        light.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(light);
        p.drawRect(area);
        break;
    }
    }
    p.restore();
}

// Look 2 gets the five a side markings; every other look gets the full set.
void pitchLines(QPainter &p, int look, const QRectF &pitch)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Chalk, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const qreal cx = pitch.center().x();
    const qreal cy = pitch.center().y();
    const qreal h = pitch.height();
    p.drawRect(pitch);
    p.drawLine(QPointF(cx, pitch.top()), QPointF(cx, pitch.bottom()));
    p.setBrush(Chalk);
    p.drawEllipse(QPointF(cx, cy), 4, 4);
    p.setBrush(Qt::NoBrush);
    const qreal goalHalf = h * 0.085;
    const qreal goalDepth = 14;
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        const qreal line = left ? pitch.left() : pitch.right();
        // Adding dir times a distance goes into the pitch and subtracting it goes behind the goal
        // line. One of the two ends then gives a rectangle of negative width, hence the
        // normalized() calls.
        const qreal dir = left ? 1 : -1;
        // The goal, outside the line.
        p.drawRect(QRectF(QPointF(line, cy - goalHalf), QPointF(line - dir * goalDepth, cy + goalHalf)).normalized());
        if (look == 2) {
            // Five a side: one semicircular area and its spot.
            const qreal r = h * 0.26;
            // drawArc() counts in sixteenths of a degree, anticlockwise from three o'clock. The
            // half turn starts at the bottom on the left and at the top on the right, so both
            // bulge into the pitch.
            p.drawArc(QRectF(line - r, cy - r, 2 * r, 2 * r), left ? -90 * 16 : 90 * 16, 180 * 16);
            p.setBrush(Chalk);
            p.drawEllipse(QPointF(line + dir * h * 0.16, cy), 3.5, 3.5);
            p.setBrush(Qt::NoBrush);
            // Skips the boxes, the penalty arc and the corner arcs.
            continue;
        }
        const qreal boxDepth = pitch.width() * 0.157;
        const qreal boxHalf = h * 0.30;
        const qreal smallDepth = pitch.width() * 0.052;
        const qreal smallHalf = h * 0.135;
        p.drawRect(QRectF(QPointF(line, cy - boxHalf), QPointF(line + dir * boxDepth, cy + boxHalf)).normalized());
        p.drawRect(
            QRectF(QPointF(line, cy - smallHalf), QPointF(line + dir * smallDepth, cy + smallHalf)).normalized());
        const QPointF spot(line + dir * pitch.width() * 0.105, cy);
        p.setBrush(Chalk);
        p.drawEllipse(spot, 3.5, 3.5);
        p.setBrush(Qt::NoBrush);
        // The arc outside the box, about the penalty spot.
        const qreal arcR = h * 0.14;
        const qreal reach = boxDepth - pitch.width() * 0.105;
        // Half the angle of the arc beyond the box edge, which is reach away from the spot. A 1000
        // by 650 pitch has reach 52 and radius 91, so half is about 55 degrees. If the circle does
        // not get past the box, the limit of 1 gives an angle of 0 where acos() would have no
        // result.
        const qreal half = std::acos(std::min<qreal>(1.0, reach / arcR)) * 180 / M_PI;
        const qreal middle = left ? 0 : 180;
        p.drawArc(QRectF(spot.x() - arcR, cy - arcR, 2 * arcR, 2 * arcR), int((middle - half) * 16),
                  int(2 * half * 16));
        // Corner arcs.
        const qreal c = 12;
        // Each circle is centred on its corner, and the start angle picks the quarter inside the
        // pitch.
        p.drawArc(QRectF(line - c, pitch.top() - c, 2 * c, 2 * c), left ? 270 * 16 : 180 * 16, 90 * 16);
        p.drawArc(QRectF(line - c, pitch.bottom() - c, 2 * c, 2 * c), left ? 0 : 90 * 16, 90 * 16);
    }
    const qreal circle = look == 2 ? h * 0.14 : h * 0.14;
    p.drawEllipse(QPointF(cx, cy), circle, circle);
    p.restore();
}

void plate(QPainter &p, const QRectF &box, bool lit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    if (lit) {
        fill.setColorAt(0, QColor(0xff, 0xc1, 0x3a));
        fill.setColorAt(1, QColor(0xf5, 0x9b, 0x00));
    } else {
        fill.setColorAt(0, QColor(0x3a, 0x44, 0x4f));
        fill.setColorAt(1, QColor(0x24, 0x2b, 0x33));
    }
    p.setPen(QPen(QColor(255, 255, 255, lit ? 220 : 90), 1.5));
    p.setBrush(fill);
    // Drawing one unit in keeps the outline, 0.75 to each side of its path, within the box.
    p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 10, 10);
    p.restore();
}

// Freehand, Dash and Clear set no brush for their outlines, so the painter should come without
// one.
void icon(QPainter &p, Icon which, const QRectF &box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = box.center();
    // The glyph takes 0.7 of the shorter side, centred: a 100 by 100 box gives s = 35 and a pen of
    // 5, while a small one keeps a pen of at least 2.5.
    const qreal s = std::min(box.width(), box.height()) / 2 * 0.7;
    QPen pen(Qt::white, std::max<qreal>(2.5, s / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    switch (which) {
    case Icon::Move:
        for (int i = 0; i < 4; ++i) {
            const qreal a = i * M_PI / 2;
            const QPointF u(std::cos(a), std::sin(a));
            // The shaft stops at 0.8 of s, inside the arrowhead, so its round end does not blunt
            // the tip.
            p.drawLine(c, c + u * (s * 0.8));
            arrowTip(p, c + u * s, a, s * 0.35);
        }
        break;
    case Icon::Freehand:
    case Icon::Dash: {
        if (which == Icon::Dash) {
            // Dash lengths are in pen widths: a pen of 5 draws 8 and skips 7. Round caps would
            // take a whole width out of each gap, so the cap is flat.
            pen.setDashPattern({1.6, 1.4});
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
        }
        QPainterPath path;
        path.moveTo(c + QPointF(-s, s * 0.6));
        path.cubicTo(c + QPointF(-s * 0.3, -s * 0.9), c + QPointF(s * 0.1, s * 0.9), c + QPointF(s * 0.75, -s * 0.5));
        p.drawPath(path);
        // Back to a solid pen, or the arrowhead's outline would be dashed too.
        p.setPen(QPen(Qt::white, pen.widthF(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The angle follows the line from the curve's end to the tip, and the head is long enough
        // to cover that end.
        arrowTip(p, c + QPointF(s * 0.95, -s * 0.8), -M_PI / 3.2, s * 0.45);
        break;
    }
    case Icon::Delete: {
        // An eraser.
        p.translate(c);
        // The origin is already at the icon's centre, so the eraser turns about its own middle and
        // its parts are measured from there.
        p.rotate(-35);
        p.setBrush(QColor(0xef, 0x53, 0x50));
        p.drawRoundedRect(QRectF(-s, -s * 0.42, s * 1.2, s * 0.84), 3, 3);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(s * 0.2, -s * 0.42, s * 0.8, s * 0.84), 3, 3);
        break;
    }
    case Icon::Clear: {
        // A bin.
        const QRectF body(c.x() - s * 0.6, c.y() - s * 0.45, s * 1.2, s * 1.35);
        p.drawRoundedRect(body, 3, 3);
        p.drawLine(QPointF(c.x() - s * 0.85, c.y() - s * 0.65), QPointF(c.x() + s * 0.85, c.y() - s * 0.65));
        p.drawLine(QPointF(c.x() - s * 0.25, c.y() - s * 0.9), QPointF(c.x() + s * 0.25, c.y() - s * 0.9));
        for (int i = -1; i <= 1; ++i)
            p.drawLine(QPointF(c.x() + i * s * 0.3, body.top() + s * 0.3),
                       QPointF(c.x() + i * s * 0.3, body.bottom() - s * 0.3));
        break;
    }
    case Icon::Config: {
        // A cog.
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        QPainterPath cog;
        const int teeth = 8;
        for (int i = 0; i < teeth * 2; ++i) {
            // Sixteen steps of 22.5 degrees alternate between tooth and gap. Going back half a
            // step centres the first tooth on angle 0, from -11.25 to 11.25 degrees.
            const qreal a0 = i * M_PI / teeth - M_PI / (teeth * 2);
            const qreal a1 = a0 + M_PI / teeth;
            const qreal r = (i % 2 == 0) ? s : s * 0.74;
            const QPointF p0 = c + QPointF(std::cos(a0), std::sin(a0)) * r;
            const QPointF p1 = c + QPointF(std::cos(a1), std::sin(a1)) * r;
            if (i == 0)
                cog.moveTo(p0);
            else
                cog.lineTo(p0);
            cog.lineTo(p1);
        }
        cog.closeSubpath();
        cog.addEllipse(c, s * 0.32, s * 0.32);
        // With the odd-even rule the inner circle becomes a hole through which the plate shows.
        cog.setFillRule(Qt::OddEvenFill);
        p.drawPath(cog);
        break;
    }
    }
    p.restore();
}

} // namespace TokenBoardArt

/*
 * Paints a board's pictures with QPainter calls alone: grounds with pitch markings, dashed zones,
 * laid-out equipment, single objects, coloured tokens, line samples and outline shapes. Each
 * public painter takes a number or a name with a target rectangle, and restores the painter's
 * state after drawing, so one picture leaves no pen or transform to the next. Positions are
 * fractions of a rectangle, or, for objects and tokens, points in a box of 100 scaled to fit. In
 * the numbered switches the last picture is the default branch, which also takes unlisted numbers.
 */
#include "LavagnaArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
const QColor Chalk(255, 255, 255, 215);
const QColor ConeOrange(0xff, 0x8a, 0x1e);
const QColor PoleYellow(0xf4, 0xd0, 0x3f);

enum class Lines
{
    None,
    Full,
    HalfRight,
    HalfLeft,
    Area,
    Small,
    Double
};

void grass(QPainter &p, const QRectF &r, const QColor &light, const QColor &dark, int stripes)
{
    p.fillRect(r, dark);
    if (stripes <= 0)
        return;
    // The dark ground is already down, so only the even stripes are painted: 14 stripes on a width
    // of 700 are 50 wide, with light ones at 0, 100, 200 and so on.
    const double w = r.width() / stripes;
    for (int i = 0; i < stripes; i += 2)
        p.fillRect(QRectF(r.left() + i * w, r.top(), w, r.height()), light);
}

// One penalty end of a pitch: the areas, the spot, the arc and the goal, facing into the pitch.
// `dir` is +1 for a goal on the left edge, -1 for one on the right edge.
void pitchEnd(QPainter &p, const QRectF &f, double x, int dir, double unit)
{
    const double cy = f.center().y();
    // The sizes are those of a football pitch in metres, and `unit` is the length of one metre on
    // the drawing.
    const double big = 40.3 * unit, bigDepth = 16.5 * unit, small = 18.3 * unit, smallDepth = 5.5 * unit;
    auto box = [&](double depth, double height) {
        // With dir -1 the far side lies left of x, so the corners are sorted to give a rectangle
        // of positive width.
        const double x2 = x + dir * depth;
        p.drawRect(QRectF(QPointF(qMin(x, x2), cy - height / 2), QPointF(qMax(x, x2), cy + height / 2)));
    };
    box(bigDepth, big);
    box(smallDepth, small);
    const QPointF spot(x + dir * 11 * unit, cy);
    // The spot needs a filled brush, while the goal drawn further down has to stay an outline,
    // hence the save and restore round it.
    p.save();
    p.setBrush(p.pen().color());
    p.drawEllipse(spot, unit * 0.5, unit * 0.5);
    p.restore();
    // The arc outside the big area: the part of the 9.15 circle round the spot beyond it.
    const double rr = 9.15 * unit;
    // The area's edge lies 16.5 - 11 = 5.5 beyond the spot, so the circle crosses it at acos(5.5 /
    // 9.15), about 53 degrees either side of the axis.
    const double a = qRadiansToDegrees(qAcos(5.5 / 9.15));
    const QRectF circle(spot.x() - rr, spot.y() - rr, 2 * rr, 2 * rr);
    // drawArc counts sixteenths of a degree, counterclockwise from three o'clock. The left end's
    // arc runs from -53 to 53 degrees, the right end's from 127 to 233.
    if (dir > 0)
        p.drawArc(circle, int(-a * 16), int(2 * a * 16));
    else
        p.drawArc(circle, int((180 - a) * 16), int(2 * a * 16));
    // The goal goes against `dir`, 2 units out behind the goal line, into the margin that
    // pitchLines leaves.
    const double gx = x - dir * 2 * unit;
    p.drawRect(QRectF(QPointF(qMin(x, gx), cy - 3.66 * unit), QPointF(qMax(x, gx), cy + 3.66 * unit)));
}

void pitchLines(QPainter &p, const QRectF &r, Lines kind, const QColor &colour)
{
    if (kind == Lines::None)
        return;
    // The lines thicken with the height, 2 wide at 480, and never go below 1, so they still show
    // on a small tile.
    const double lw = qMax(1.0, r.height() / 240);
    p.save();
    p.setPen(QPen(colour, lw));
    p.setBrush(Qt::NoBrush);
    // For a height of 500 this leaves 30 above and below and 39 at the sides, where the goals
    // stand. chalk() uses the same insets to lay its zones on the outline, so the two must change
    // together.
    const double m = r.height() * 0.06;
    const QRectF f = r.adjusted(m * 1.3, m, -m * 1.3, -m);
    switch (kind) {
    case Lines::Full: {
        // The scale comes from the width alone. A rectangle of other proportions stretches the
        // outline, but the circle stays round and the areas keep their shape.
        const double unit = f.width() / 105;
        p.drawRect(f);
        p.drawLine(QPointF(f.center().x(), f.top()), QPointF(f.center().x(), f.bottom()));
        p.drawEllipse(f.center(), 9.15 * unit, 9.15 * unit);
        p.setBrush(colour);
        p.drawEllipse(f.center(), unit * 0.5, unit * 0.5);
        p.setBrush(Qt::NoBrush);
        pitchEnd(p, f, f.left(), 1, unit);
        pitchEnd(p, f, f.right(), -1, unit);
        break;
    }
    case Lines::HalfRight:
    case Lines::HalfLeft: {
        const bool right = kind == Lines::HalfRight;
        // A half pitch is scaled by its height, the 68 of the pitch's width, so the depth shown
        // depends on the rectangle.
        const double unit = f.height() / 68;
        p.drawRect(f);
        // The halfway line is the edge opposite the goal.
        const double mid = right ? f.left() : f.right();
        const QRectF circle(mid - 9.15 * unit, f.center().y() - 9.15 * unit, 18.3 * unit, 18.3 * unit);
        // From -90 degrees a half turn counterclockwise passes three o'clock and gives the right
        // half of the circle, which bulges into the field from its left edge. From 90 it gives the
        // left half.
        p.drawArc(circle, right ? -90 * 16 : 90 * 16, 180 * 16);
        pitchEnd(p, f, right ? f.right() : f.left(), right ? -1 : 1, unit);
        break;
    }
    case Lines::Area: {
        // The area seen from close by: the goal line along the top.
        const double unit = f.width() / 48;
        // The 48 units across leave 3.85 free on either side of the area, which is 40.3 wide.
        const double cx = f.center().x();
        p.drawLine(f.topLeft(), f.topRight());
        const QRectF big(cx - 20.15 * unit, f.top(), 40.3 * unit, 16.5 * unit);
        const QRectF small(cx - 9.15 * unit, f.top(), 18.3 * unit, 5.5 * unit);
        p.drawRect(big);
        p.drawRect(small);
        const QPointF spot(cx, f.top() + 11 * unit);
        p.setBrush(colour);
        p.drawEllipse(spot, unit * 0.4, unit * 0.4);
        p.setBrush(Qt::NoBrush);
        const double rr = 9.15 * unit;
        const double a = qRadiansToDegrees(qAcos(5.5 / 9.15));
        // Here the goal is at the top and the arc hangs below the area, so it is centred on 270
        // degrees, from 217 to 323.
        p.drawArc(QRectF(spot.x() - rr, spot.y() - rr, 2 * rr, 2 * rr), int((270 - a) * 16), int(2 * a * 16));
        // Seen from here the goal is only a thicker stretch of the goal line, 7.32 units long.
        p.setPen(QPen(colour, lw * 2.2));
        p.drawLine(QPointF(cx - 3.66 * unit, f.top()), QPointF(cx + 3.66 * unit, f.top()));
        break;
    }
    case Lines::Small: {
        const double unit = f.height() / 25;
        p.drawRect(f);
        p.drawLine(QPointF(f.center().x(), f.top()), QPointF(f.center().x(), f.bottom()));
        p.drawEllipse(f.center(), 3 * unit, 3 * unit);
        // Both ends come from one body: the direction picks the edge, the half of the circle that
        // faces the field and the side on which the goal sticks out.
        for (int dir : {1, -1}) {
            const double x = dir > 0 ? f.left() : f.right();
            const QRectF arc(x - 6 * unit, f.center().y() - 6 * unit, 12 * unit, 12 * unit);
            p.drawArc(arc, dir > 0 ? -90 * 16 : 90 * 16, 180 * 16);
            const double gx = x - dir * unit;
            p.drawRect(QRectF(QPointF(qMin(x, gx), f.center().y() - 1.5 * unit),
                              QPointF(qMax(x, gx), f.center().y() + 1.5 * unit)));
        }
        break;
    }
    case Lines::Double: {
        const double gap = f.width() * 0.04;
        const double w = (f.width() - gap) / 2;
        // Each half is drawn by this same function, which insets its rectangle once more. The
        // halves are therefore enlarged first, by 5% of their width at each side and a fifth of
        // the margin above and below, to win part of that back. Lines::Small does not recurse, so
        // this goes one level deep.
        for (int i = 0; i < 2; ++i)
            pitchLines(p,
                       QRectF(f.left() + i * (w + gap), f.top(), w, f.height())
                           .adjusted(-w * 0.05, -m * 0.2, w * 0.05, m * 0.2),
                       Lines::Small, colour);
        break;
    }
    case Lines::None:
        break;
    }
    p.restore();
}

// A cone seen from above, the size scaled to the rectangle.
void cone(QPainter &p, const QPointF &at, double s, const QColor &c = ConeOrange)
{
    // The size `s` is the radius of the disc; the edge and the inner disc follow it in proportion.
    p.save();
    p.setPen(QPen(c.darker(150), s * 0.12));
    p.setBrush(c);
    p.drawEllipse(at, s, s);
    p.setBrush(c.lighter(130));
    p.drawEllipse(at, s * 0.35, s * 0.35);
    p.restore();
}

void pole(QPainter &p, const QPointF &at, double s)
{
    p.save();
    p.setPen(QPen(QColor(40, 40, 40), s * 0.15));
    p.setBrush(PoleYellow);
    // The radius is 0.55 s, so `s` is close to the full width of the pole, not its radius as in
    // cone().
    p.drawEllipse(at, s * 0.55, s * 0.55);
    p.restore();
}

void miniGoal(QPainter &p, const QPointF &at, double s, double angle)
{
    p.save();
    // Moving before turning makes the goal rotate about `at`, the middle of its open side. At
    // angle 0 the back lies above that point, 0.9 s away, and the frame is 3.2 s wide.
    p.translate(at);
    p.rotate(angle);
    p.setPen(QPen(Qt::white, s * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255, 60));
    QPainterPath path;
    // The path is left open so that no line crosses the mouth; the pale fill still covers it,
    // since filling closes a path by itself.
    path.moveTo(-s * 1.6, 0);
    path.lineTo(-s * 1.6, -s * 0.9);
    path.lineTo(s * 1.6, -s * 0.9);
    path.lineTo(s * 1.6, 0);
    p.drawPath(path);
    p.restore();
}

QPointF at(const QRectF &r, double fx, double fy)
{
    // The fractions run from (0, 0) at the top left to (1, 1) at the bottom right: in a rectangle
    // 200 wide that starts at 50, an fx of 0.25 gives x = 100.
    return QPointF(r.left() + fx * r.width(), r.top() + fy * r.height());
}

QPainterPath arrowHead(const QPointF &tip, double angle, double size)
{
    QPainterPath head;
    // The angle is in radians, in the painter's coordinates with y downwards. `back` is the middle
    // of the base and n is square to the axis, so the head is `size` long and 0.9 of it wide.
    const QPointF back(tip.x() - size * qCos(angle), tip.y() - size * qSin(angle));
    const QPointF n(-qSin(angle) * size * 0.45, qCos(angle) * size * 0.45);
    head.moveTo(tip);
    head.lineTo(back + n);
    head.lineTo(back - n);
    head.closeSubpath();
    return head;
}

void drawArrowed(QPainter &p, const QPainterPath &path, const QColor &colour, double width, bool dashed, bool arrow)
{
    QPen pen(colour, width, dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (dashed)
        pen.setDashPattern({3, 2.2});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    if (arrow) {
        const double len = path.length();
        const QPointF tip = path.pointAtPercent(1);
        // The direction is taken from a point three widths back along the path, so the head
        // follows the way a curve ends. On a shorter path the qMax falls back to its start.
        const QPointF before = path.pointAtPercent(path.percentAtLength(qMax(0.0, len - width * 3)));
        const double angle = qAtan2(tip.y() - before.y(), tip.x() - before.x());
        p.setPen(QPen(colour, 1));
        p.setBrush(colour);
        // The tip goes one width past the end of the path. As the head is 4.2 widths long, its
        // base lies 3.2 widths before that end and covers the last of the line.
        p.drawPath(arrowHead(tip + QPointF(qCos(angle), qSin(angle)) * width, angle, width * 4.2));
    }
}
} // namespace

void LavagnaArt::background(QPainter &p, int face, const QRectF &r)
{
    p.save();
    // Intersecting keeps a clip the caller has set, and holds the ground and its lines inside the
    // rectangle.
    p.setClipRect(r, Qt::IntersectClip);
    const QColor light(0x3f, 0x9b, 0x4a), dark(0x35, 0x8a, 0x40);
    switch (face) {
    case 1:
        grass(p, r, light, dark, 14);
        pitchLines(p, r, Lines::Full, Chalk);
        break;
    case 2:
        // With 0 stripes grass() paints the second colour alone, for an even ground.
        grass(p, r, QColor(0x2e, 0x7d, 0x3b), QColor(0x2a, 0x73, 0x36), 0);
        pitchLines(p, r, Lines::Full, Chalk);
        break;
    case 3:
        grass(p, r, light, dark, 10);
        pitchLines(p, r, Lines::HalfRight, Chalk);
        break;
    case 4:
        grass(p, r, light, dark, 10);
        pitchLines(p, r, Lines::HalfLeft, Chalk);
        break;
    case 5:
        grass(p, r, light, dark, 8);
        pitchLines(p, r, Lines::Area, Chalk);
        break;
    case 6:
        grass(p, r, light, dark, 14);
        break;
    case 7:
        grass(p, r, QColor(0x45, 0xa8, 0x58), QColor(0x3c, 0x98, 0x4f), 10);
        pitchLines(p, r, Lines::Small, Chalk);
        break;
    case 8:
        grass(p, r, light, dark, 14);
        pitchLines(p, r, Lines::Double, Chalk);
        break;
    case 9: {
        // A slate blackboard with chalk lines.
        p.fillRect(r, QColor(0x2b, 0x33, 0x30));
        pitchLines(p, r, Lines::Full, QColor(235, 235, 225, 190));
        break;
    }
    case 10:
        p.fillRect(r, QColor(0xf4, 0xf5, 0xf2));
        // The ground is nearly white here, so the lines are dark instead of chalk.
        pitchLines(p, r, Lines::Full, QColor(0x30, 0x40, 0x50));
        break;
    case 11:
        // A dirt pitch.
        grass(p, r, QColor(0xb9, 0x8a, 0x5a), QColor(0xb0, 0x80, 0x50), 0);
        pitchLines(p, r, Lines::Full, Chalk);
        break;
    default: {
        // The picture entry: a plain ground with a picture sign, under a loaded picture.
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(0x37, 0x47, 0x52));
        g.setColorAt(1, QColor(0x23, 0x2e, 0x35));
        p.fillRect(r, g);
        const double s = r.height() * 0.22;
        // The sign is measured in s, so it keeps its proportions: at a height of 500, s is 110 and
        // the frame 165 by 121, centred on the ground.
        const QRectF frame(r.center().x() - s * 0.75, r.center().y() - s * 0.55, s * 1.5, s * 1.1);
        p.setPen(QPen(QColor(255, 255, 255, 170), qMax(1.0, s * 0.06), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(frame, s * 0.1, s * 0.1);
        QPainterPath hills;
        hills.moveTo(frame.left() + s * 0.1, frame.bottom() - s * 0.1);
        hills.lineTo(frame.left() + s * 0.55, frame.top() + s * 0.5);
        hills.lineTo(frame.left() + s * 0.85, frame.top() + s * 0.78);
        hills.lineTo(frame.left() + s * 1.05, frame.top() + s * 0.6);
        hills.lineTo(frame.right() - s * 0.1, frame.bottom() - s * 0.1);
        p.drawPath(hills);
        p.drawEllipse(QPointF(frame.right() - s * 0.38, frame.top() + s * 0.3), s * 0.12, s * 0.12);
        break;
    }
    }
    p.restore();
}

void LavagnaArt::chalk(QPainter &p, int face, const QRectF &r)
{
    // Face 1 is the bare board, with no zones on it.
    if (face <= 1)
        return;
    p.save();
    QPen pen(Chalk, qMax(1.0, r.height() / 200), Qt::DashLine, Qt::RoundCap);
    // In pen widths again: at a height of 600 the pen is 3 wide, which makes dashes of 18 and gaps
    // of 12.
    pen.setDashPattern({6, 4});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double m = r.height() * 0.06;
    const QRectF f = r.adjusted(m * 1.3, m, -m * 1.3, -m);
    auto vline = [&](double fx) { p.drawLine(at(f, fx, 0), at(f, fx, 1)); };
    auto hline = [&](double fy) { p.drawLine(at(f, 0, fy), at(f, 1, fy)); };
    // `box` takes its top left corner and then its size, both as fractions of f, not two corners.
    auto box = [&](double x, double y, double w, double h) { p.drawRect(QRectF(at(f, x, y), at(f, x + w, y + h))); };
    switch (face) {
    case 2:
        vline(1.0 / 3);
        vline(2.0 / 3);
        break;
    case 3:
        hline(1.0 / 3);
        hline(2.0 / 3);
        break;
    case 4:
        // Four lines make five bands; the two edges are left to the ground's own outline.
        for (int i = 1; i < 5; ++i)
            hline(i / 5.0);
        break;
    case 5:
        vline(1.0 / 3);
        vline(2.0 / 3);
        hline(1.0 / 3);
        hline(2.0 / 3);
        break;
    case 6:
        // Five upright and two level lines divide the field into 18 cells.
        for (int i = 1; i < 6; ++i)
            vline(i / 6.0);
        hline(1.0 / 3);
        hline(2.0 / 3);
        break;
    case 7:
        box(0.35, 0.25, 0.3, 0.5);
        break;
    case 8:
        box(0.12, 0.25, 0.3, 0.5);
        box(0.58, 0.25, 0.3, 0.5);
        break;
    case 9:
        // Both radii come from the height, so this stays a circle whatever the width.
        p.drawEllipse(f.center(), f.height() * 0.36, f.height() * 0.36);
        break;
    case 10:
        p.drawLine(f.topLeft(), f.bottomRight());
        p.drawLine(f.bottomLeft(), f.topRight());
        break;
    case 11:
        // The two boxes mirror each other about the middle: one spans 0.62 to 0.78, the other 0.22
        // to 0.38.
        box(0.62, 0.3, 0.16, 0.4);
        box(0.22, 0.3, 0.16, 0.4);
        break;
    case 12:
        box(0.1, 0.02, 0.8, 0.2);
        box(0.1, 0.78, 0.8, 0.2);
        break;
    case 13:
        vline(0.5);
        hline(0.5);
        box(0.25, 0.25, 0.5, 0.5);
        break;
    case 14:
        // In each box the start plus half the size is 0.5, which keeps the three on one centre.
        box(0.1, 0.1, 0.8, 0.8);
        box(0.25, 0.25, 0.5, 0.5);
        box(0.4, 0.4, 0.2, 0.2);
        break;
    default:
        // Three columns by two rows, spanning 0.08 to 0.92 across and 0.12 to 0.88 down, so the
        // margins are equal on opposite sides.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                box(0.08 + i * 0.3, 0.12 + j * 0.44, 0.24, 0.32);
        break;
    }
    p.restore();
}

void LavagnaArt::exercise(QPainter &p, int face, const QRectF &r)
{
    // Face 1 stands for no equipment at all.
    if (face <= 1)
        return;
    p.save();
    // Cones stay visible on a small tile.
    const double s = qMax(3.5, r.height() * 0.014);
    // The fractions below refer to this rectangle, a tenth in from each side, so that pieces
    // placed near 0 or 1 still fit on the ground.
    const QRectF f = r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1);
    auto c = [&](double x, double y) { cone(p, at(f, x, y), s); };
    switch (face) {
    case 2:
        for (double x : {0.35, 0.65})
            for (double y : {0.3, 0.7})
                c(x, y);
        break;
    case 3:
        // Eight poles in a row from 0.15 to 0.85, centred on the field.
        for (int i = 0; i < 8; ++i)
            pole(p, at(f, 0.15 + i * 0.1, 0.5), s * 1.3);
        break;
    case 4:
        for (int i = 0; i < 7; ++i) {
            c(0.1 + i * 0.13, 0.35);
            c(0.1 + i * 0.13, 0.65);
        }
        break;
    case 5:
        c(0.5, 0.15);
        c(0.25, 0.85);
        c(0.75, 0.85);
        break;
    case 6:
        c(0.5, 0.1);
        c(0.3, 0.5);
        c(0.7, 0.5);
        c(0.5, 0.9);
        break;
    case 7:
        // Odd cones stand at 0.3 and even ones at 0.7, which makes the zigzag.
        for (int i = 0; i < 8; ++i)
            c(0.1 + i * 0.115, i % 2 ? 0.3 : 0.7);
        break;
    case 8: {
        p.setPen(QPen(PoleYellow, s * 0.5));
        const QRectF ladder(at(f, 0.2, 0.42), at(f, 0.6, 0.58));
        p.drawLine(ladder.topLeft(), ladder.topRight());
        p.drawLine(ladder.bottomLeft(), ladder.bottomRight());
        // Eight spaces need nine rungs, hence the <= here.
        for (int i = 0; i <= 8; ++i) {
            const double x = ladder.left() + i * ladder.width() / 8;
            p.drawLine(QPointF(x, ladder.top()), QPointF(x, ladder.bottom()));
        }
        c(0.75, 0.3);
        c(0.75, 0.7);
        c(0.9, 0.5);
        break;
    }
    case 9:
        // An unturned goal opens downwards. These angles turn each one so that it opens from its
        // corner towards the middle.
        miniGoal(p, at(f, 0.02, 0.1), s * 2, -45);
        miniGoal(p, at(f, 0.98, 0.1), s * 2, 45);
        miniGoal(p, at(f, 0.02, 0.9), s * 2, -135);
        miniGoal(p, at(f, 0.98, 0.9), s * 2, 135);
        break;
    case 10:
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            // Cosine and sine are both scaled by the height, so the twelve cones, 30 degrees
            // apart, form a true circle on a wide field.
            cone(p, f.center() + QPointF(qCos(a), qSin(a)) * f.height() * 0.4, s);
        }
        break;
    case 11:
        // Two separate groups of four: one from 0.1 to 0.4 across, the other from 0.6 to 0.9.
        for (double x0 : {0.1, 0.6})
            for (double x : {x0, x0 + 0.3})
                for (double y : {0.25, 0.75})
                    c(x, y);
        break;
    case 12:
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                c(0.1 + i * 0.266, 0.1 + j * 0.4);
        break;
    case 13: {
        // Each pair is the middle of a gate; its two cones stand 0.03 to either side.
        const double gates[][2] = {{0.15, 0.2}, {0.45, 0.3}, {0.8, 0.15}, {0.25, 0.7}, {0.6, 0.65}, {0.85, 0.8}};
        for (const auto &g : gates) {
            c(g[0] - 0.03, g[1]);
            c(g[0] + 0.03, g[1]);
        }
        break;
    }
    case 14:
        for (int i = 0; i < 5; ++i)
            c(0.3 + i * 0.1, 0.2);
        // Starts at 1 because the middle cone of the row above already stands at (0.5, 0.2), the
        // head of this column.
        for (int i = 1; i < 5; ++i)
            c(0.5, 0.2 + i * 0.17);
        break;
    default:
        // Six cones round a centre that is marked in blue to tell it from them.
        for (const QPointF &pt : regularPolygon(f.center(), f.height() * 0.42, 6))
            cone(p, pt, s);
        cone(p, f.center(), s, QColor(0x2e, 0x8b, 0xff));
        break;
    }
    p.restore();
}

void LavagnaArt::object(QPainter &p, int n, const QRectF &r)
{
    p.save();
    const double s = qMin(r.width(), r.height());
    const QPointF c = r.center();
    // From here on the drawing uses a box from -50 to 50 with y downwards. In a rectangle of 200
    // by 60 the factor is 0.6, so the picture stays undistorted, and the outline of 3 comes out
    // 1.8 wide.
    p.translate(c);
    p.scale(s / 100, s / 100);
    const QPen outline(QColor(30, 30, 30), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);
    // Sets its own pen and brush in proportion to the radius and leaves them set, so it can be
    // called several times in a row at different sizes.
    auto ball = [&](QPointF o, double rr) {
        p.setPen(QPen(QColor(30, 30, 30), rr * 0.12));
        p.setBrush(Qt::white);
        p.drawEllipse(o, rr, rr);
        p.setBrush(QColor(30, 30, 30));
        p.drawPolygon(regularPolygon(o, rr * 0.38, 5));
        // The corners lie at 0.38 of the radius, and 2.5 times that is 0.95, so each seam stops
        // just inside the rim.
        for (const QPointF &v : regularPolygon(o, rr * 0.38, 5))
            p.drawLine(v, o + (v - o) * 2.5);
    };
    switch (n) {
    case 1: // pallone
        ball(QPointF(0, 0), 40);
        break;
    case 2: { // porta
        p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(-45, 25), QPointF(-45, -30));
        p.drawLine(QPointF(-45, -30), QPointF(45, -30));
        p.drawLine(QPointF(45, -30), QPointF(45, 25));
        p.setPen(QPen(QColor(255, 255, 255, 140), 1.5));
        // The strands draw together towards the bottom: one that starts at -40 ends at -32.
        for (int x = -40; x <= 40; x += 10)
            p.drawLine(QPointF(x, -26), QPointF(x * 0.8, 20));
        for (int y = -20; y <= 20; y += 10)
            p.drawLine(QPointF(-42, y), QPointF(42, y));
        break;
    }
    case 3: // porticina
        // At a size of 26 the frame is 83.2 wide and fits the box of 100.
        miniGoal(p, QPointF(0, 18), 26, 0);
        break;
    case 4: { // cono alto
        p.setBrush(ConeOrange);
        p.drawPolygon(QPolygonF({QPointF(0, -42), QPointF(20, 30), QPointF(-20, 30)}));
        p.setBrush(Qt::white);
        // The cone's half width is 8.9 at y = -10 and 12.2 at y = 2, so corners at 8 and 11 keep
        // the band inside its edges.
        p.drawPolygon(QPolygonF({QPointF(-8, -10), QPointF(8, -10), QPointF(11, 2), QPointF(-11, 2)}));
        // Drawn last and from 28 down, so that the base covers the cone's lower edge at 30.
        p.setBrush(ConeOrange.darker(120));
        p.drawRoundedRect(QRectF(-32, 28, 64, 12), 3, 3);
        break;
    }
    case 5: // paletto
        p.setBrush(PoleYellow);
        p.drawRoundedRect(QRectF(-5, -44, 10, 80), 4, 4);
        p.setBrush(QColor(60, 60, 60));
        p.drawEllipse(QPointF(0, 40), 16, 6);
        break;
    case 6: // ostacolo
        p.setPen(QPen(QColor(0xe5, 0x39, 0x35), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(-38, 30), QPointF(-38, -18), QPointF(38, -18), QPointF(38, 30)}));
        p.setPen(QPen(Qt::white, 4));
        p.drawLine(QPointF(-20, -18), QPointF(-10, -18));
        p.drawLine(QPointF(10, -18), QPointF(20, -18));
        break;
    case 7: { // scaletta
        p.setPen(QPen(PoleYellow, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-20, -45), QPointF(-20, 45));
        p.drawLine(QPointF(20, -45), QPointF(20, 45));
        // Steps of 16 from -40 to 40 give six rungs, the first and last 5 short of the ends of the
        // rails.
        for (int y = -40; y <= 40; y += 16)
            p.drawLine(QPointF(-20, y), QPointF(20, y));
        break;
    }
    case 8: // cerchio
        p.setPen(QPen(QColor(0x2e, 0x8b, 0xff), 8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), 38, 38);
        break;
    case 9: { // sagoma
        p.setBrush(QColor(0x1e, 0x66, 0xd0));
        p.drawEllipse(QPointF(0, -30), 13, 13);
        QPainterPath body;
        body.moveTo(-24, 44);
        body.lineTo(-24, -4);
        // The two curves round off the shoulders; the rest of the body is straight.
        body.quadTo(-24, -16, -10, -16);
        body.lineTo(10, -16);
        body.quadTo(24, -16, 24, -4);
        body.lineTo(24, 44);
        body.closeSubpath();
        p.drawPath(body);
        break;
    }
    case 10: // bandierina
        p.setPen(QPen(QColor(240, 240, 240), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-18, 44), QPointF(-18, -42));
        // The staff changed the pen, so the outline is set again for the flag.
        p.setPen(outline);
        p.setBrush(QColor(0xe5, 0x39, 0x35));
        p.drawPolygon(QPolygonF({QPointF(-16, -42), QPointF(30, -28), QPointF(-16, -12)}));
        break;
    case 11: { // palla medica
        // The gradient's centre lies up and left of the ball's, which makes it look lit from that
        // side.
        QRadialGradient g(QPointF(-12, -12), 50);
        g.setColorAt(0, QColor(0x9c, 0x5b, 0x3a));
        g.setColorAt(1, QColor(0x5d, 0x33, 0x1e));
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), 38, 38);
        p.setPen(QPen(QColor(30, 20, 15), 3));
        p.drawLine(QPointF(-38, 0), QPointF(38, 0));
        // The left half of a narrow ellipse as tall as the ball gives a curved seam.
        p.drawArc(QRectF(-20, -38, 40, 76), 90 * 16, 180 * 16);
        break;
    }
    case 12: // barriera
        // The figures are 24 wide and 28 apart, so a gap of 4 stays between them.
        for (int i = -1; i <= 1; ++i) {
            p.setBrush(QColor(0x1e, 0x66, 0xd0));
            p.drawEllipse(QPointF(i * 28, -26), 10, 10);
            p.drawRoundedRect(QRectF(i * 28 - 12, -14, 24, 56), 8, 8);
        }
        break;
    case 13: { // porta con paletti
        p.setPen(QPen(QColor(30, 30, 30), 3));
        p.setBrush(PoleYellow);
        p.drawRoundedRect(QRectF(-40, -40, 9, 80), 4, 4);
        p.drawRoundedRect(QRectF(31, -40, 9, 80), 4, 4);
        p.setPen(QPen(QColor(0xe5, 0x39, 0x35), 5));
        p.drawLine(QPointF(-35, -20), QPointF(35, -20));
        break;
    }
    case 14: // palloni
        ball(QPointF(-22, 14), 22);
        ball(QPointF(22, 14), 22);
        // Drawn last to lie on top: its centre is about 42.2 from each of the others, less than
        // two radii of 22, so it overlaps them a little.
        ball(QPointF(0, -22), 22);
        break;
    default: { // cronometro
        p.setBrush(QColor(245, 245, 245));
        p.drawEllipse(QPointF(0, 6), 36, 36);
        p.setBrush(QColor(80, 80, 80));
        p.drawRoundedRect(QRectF(-8, -42, 16, 10), 3, 3);
        p.setPen(QPen(QColor(0xe5, 0x39, 0x35), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 6), QPointF(14, -14));
        p.setPen(QPen(QColor(30, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            // The dial is centred on y = 6, which is why 6 is added to each height. The marks run
            // from 28 to 32, inside the rim at 36.
            p.drawLine(QPointF(qCos(a) * 28, 6 + qSin(a) * 28), QPointF(qCos(a) * 32, 6 + qSin(a) * 32));
        }
        break;
    }
    }
    p.restore();
}

QColor LavagnaArt::colorObjectColour(int colour)
{
    switch (colour) {
    case 1:
        return QColor(0xe5, 0x39, 0x35);
    case 2:
        return QColor(0x1e, 0x66, 0xd0);
    case 3:
        return QColor(0xfd, 0xd8, 0x35);
    case 4:
        return QColor(0xf5, 0xf5, 0xf5);
    // Takes 5 and any unlisted number, so the caller gets a usable colour in every case.
    default:
        return QColor(0x21, 0x21, 0x21);
    }
}

void LavagnaArt::colorObject(QPainter &p, int kind, int colour, const QRectF &r)
{
    p.save();
    const double s = qMin(r.width(), r.height());
    p.translate(r.center());
    // The same box of 100 as in object(), so tokens and objects given equal rectangles come out at
    // matching scale.
    p.scale(s / 100, s / 100);
    const QColor fill = colorObjectColour(colour);
    // A darker shade of near-black would not stand out, so colour 5 gets a light edge instead.
    const QColor edge = colour == 5 ? QColor(200, 200, 200) : fill.darker(170);
    p.setPen(QPen(edge, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    switch (kind) {
    case 1: { // maglietta
        QPainterPath j;
        j.moveTo(-16, -40);
        // The control point at -30 pulls the neckline down to -35 in its middle, half the way.
        j.quadTo(0, -30, 16, -40);
        j.lineTo(44, -26);
        j.lineTo(34, -4);
        j.lineTo(24, -10);
        j.lineTo(24, 42);
        j.lineTo(-24, 42);
        j.lineTo(-24, -10);
        j.lineTo(-34, -4);
        j.lineTo(-44, -26);
        j.closeSubpath();
        p.drawPath(j);
        break;
    }
    case 2: // giocatore visto dall'alto
        p.drawRoundedRect(QRectF(-40, -16, 80, 32), 16, 16);
        // lighter() multiplies the brightness, so the dark colour needs the larger factor: 33
        // becomes 66 at 200, but only about 38 at 115.
        p.setBrush(fill.lighter(colour == 5 ? 200 : 115));
        p.drawEllipse(QPointF(0, 0), 16, 16);
        break;
    case 3: { // giocatore in piedi
        p.drawEllipse(QPointF(0, -32), 12, 12);
        QPainterPath b;
        b.moveTo(-22, -14);
        b.lineTo(22, -14);
        b.lineTo(18, 14);
        b.lineTo(10, 14);
        b.lineTo(12, 44);
        b.lineTo(-12, 44);
        b.lineTo(-10, 14);
        b.lineTo(-18, 14);
        b.closeSubpath();
        p.drawPath(b);
        break;
    }
    case 4: // bottone
        p.drawEllipse(QPointF(0, 0), 30, 30);
        // Without a brush the inner ring leaves the disc's fill showing through.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), 18, 18);
        break;
    default: { // cinesino
        QRadialGradient g(QPointF(-8, -8), 44);
        g.setColorAt(0, fill.lighter(125));
        g.setColorAt(1, fill);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), 36, 36);
        // A see-through black darkens the middle by the same share on any colour.
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawEllipse(QPointF(0, 0), 10, 10);
        break;
    }
    }
    p.restore();
}

void LavagnaArt::lineType(QPainter &p, int type, const QColor &colour, const QRectF &r)
{
    p.save();
    const double w = qMax(2.0, r.height() / 10);
    // The right end keeps the wider margin because the arrowhead reaches past the end of the path.
    const QPointF a(r.left() + r.width() * 0.1, r.center().y()), b(r.right() - r.width() * 0.16, r.center().y());
    QPainterPath path(a);
    if (type == 5) {
        const int waves = 5;
        const double step = (b.x() - a.x()) / waves;
        const double amp = r.height() * 0.18;
        for (int i = 0; i < waves; ++i) {
            const double x = a.x() + i * step;
            // Control points above and then below the axis give one full wave that begins and ends
            // on it, so the waves join. The curve reaches only about 0.29 of `amp`: at a height of
            // 100, `amp` is 18 and the crest about 5.
            path.cubicTo(QPointF(x + step * 0.35, a.y() - amp), QPointF(x + step * 0.65, a.y() + amp),
                         QPointF(x + step, a.y()));
        }
    } else {
        path.lineTo(b);
    }
    // Type 1 is a plain line, 2 dashed, 3 an arrow, 4 a dashed arrow and 5 the wavy arrow.
    drawArrowed(p, path, colour, w, type == 2 || type == 4, type >= 3);
    p.restore();
}

void LavagnaArt::strokeType(QPainter &p, int type, const QColor &colour, const QRectF &r)
{
    p.save();
    const double w = qMax(2.0, r.height() / 10);
    QPainterPath path(at(r, 0.1, 0.65));
    path.cubicTo(at(r, 0.3, 0.05), at(r, 0.45, 1.0), at(r, 0.62, 0.45));
    path.quadTo(at(r, 0.72, 0.2), at(r, 0.84, 0.4));
    // The types read as in lineType(), except that 5 has no wave here and comes out like 3.
    drawArrowed(p, path, colour, w, type == 2 || type == 4, type >= 3);
    p.restore();
}

const QStringList &LavagnaArt::shapeNames()
{
    // shape() compares against these same strings, so a name has to be changed in both places. The
    // list is built at the first call and then shared.
    static const QStringList names{"quadrato", "triangolo", "cerchio", "rettangolo",     "rombo",
                                   "trapezio", "pentagono", "esagono", "perpendicolari", "parallele"};
    return names;
}

QPolygonF LavagnaArt::regularPolygon(const QPointF &centre, double radius, int sides)
{
    QPolygonF out;
    for (int i = 0; i < sides; ++i) {
        // Starting at -90 degrees puts the first corner at the top, and with y downwards the rest
        // follow clockwise. Four sides of radius 10 round (0, 0) give (0, -10), (10, 0), (0, 10),
        // (-10, 0). The first corner is not repeated, as drawPolygon closes the outline; with no
        // sides the result is empty.
        const double a = -M_PI / 2 + i * 2 * M_PI / sides;
        out << centre + QPointF(qCos(a), qSin(a)) * radius;
    }
    return out;
}

void LavagnaArt::shape(QPainter &p, const QString &name, const QColor &colour, const QRectF &r, double width)
{
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The shapes are built round the centre from this one measure, 42 for a square of 100, so they
    // come out at similar sizes.
    const double s = qMin(r.width(), r.height()) * 0.42;
    const QPointF c = r.center();
    // regularPolygon() gives a square standing on its point, so it is turned by 45 degrees. The
    // transform acts from its last step to its first: the centre goes to the origin, the turn is
    // made, and the centre goes back. A name that matches no branch draws nothing.
    if (name == QLatin1String("quadrato"))
        p.drawPolygon(regularPolygon(c, s * 1.2, 4) *
                      QTransform().translate(c.x(), c.y()).rotate(45).translate(-c.x(), -c.y()));
    else if (name == QLatin1String("triangolo"))
        p.drawPolygon(regularPolygon(c + QPointF(0, s * 0.15), s * 1.1, 3));
    else if (name == QLatin1String("cerchio"))
        p.drawEllipse(c, s, s);
    else if (name == QLatin1String("rettangolo"))
        p.drawRect(QRectF(c.x() - s * 1.2, c.y() - s * 0.7, s * 2.4, s * 1.4));
    else if (name == QLatin1String("rombo"))
        p.drawPolygon(
            QPolygonF({c + QPointF(0, -s), c + QPointF(s * 0.75, 0), c + QPointF(0, s), c + QPointF(-s * 0.75, 0)}));
    else if (name == QLatin1String("trapezio"))
        p.drawPolygon(QPolygonF({c + QPointF(-s * 0.6, -s * 0.7), c + QPointF(s * 0.6, -s * 0.7),
                                 c + QPointF(s * 1.2, s * 0.7), c + QPointF(-s * 1.2, s * 0.7)}));
    else if (name == QLatin1String("pentagono"))
        p.drawPolygon(regularPolygon(c, s * 1.05, 5));
    else if (name == QLatin1String("esagono"))
        p.drawPolygon(regularPolygon(c, s * 1.05, 6));
    else if (name == QLatin1String("perpendicolari")) {
        p.drawLine(c + QPointF(-s, 0), c + QPointF(s, 0));
        p.drawLine(c + QPointF(0, -s), c + QPointF(0, s));
    } else if (name == QLatin1String("parallele")) {
        p.drawLine(c + QPointF(-s, -s * 0.4), c + QPointF(s, -s * 0.4));
        p.drawLine(c + QPointF(-s, s * 0.4), c + QPointF(s, s * 0.4));
    }
    p.restore();
}

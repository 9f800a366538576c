/*
 * Turns an anchor and a pointer position into the strokes or the circle of one figure, with a flag
 * telling whether it is large enough to keep. The polygon and the cross use a radius and an angle
 * to set points round the anchor, the circle needs the radius alone, and the box kinds first clamp
 * the pointer and then treat it as the corner opposite the anchor. Each figure function starts
 * from an empty Outline and returns it unchanged if the pointer is on the anchor. No state is kept
 * between calls, so a drag can recompute the figure at every pointer position.
 */
#include "SchemiForma.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Drops the fraction toward zero: 3.9 gives 3 and -3.9 gives -3, where rounding down would give
// -4. The value must fit a long long.
double cut(double v)
{
    return double(static_cast<long long>(v));
}

double distance(const QPointF &c, const QPointF &m)
{
    return std::hypot(m.x() - c.x(), m.y() - c.y());
}

// The radius of the circle and of the cross: kept inside the work area around C.
double heldRadius(const QPointF &c, const QPointF &m, const QSizeF &area)
{
    const double r = cut(distance(c, m));
    // The nearest edge sets the limit. In an area of 400 by 300, C at (100, 50) and M at (180,
    // 110) are 100 apart, but the top edge holds the radius to 50. With C outside the area the
    // result is negative.
    return cut(std::min({r, c.x(), c.y(), area.width() - c.x(), area.height() - c.y()}));
}

// The pointer held inside the work area, for the box kinds.
QPointF held(const QPointF &m, const QSizeF &area)
{
    return QPointF(cut(std::clamp(m.x(), 0.0, area.width())), cut(std::clamp(m.y(), 0.0, area.height())));
}

// One short side is enough: 3 by 200 is too small, 4 by 4 is not. The differences are absolute, so
// the direction of the drag does not matter.
bool smallBox(const QPointF &c, const QPointF &m)
{
    return std::abs(m.x() - c.x()) < SchemiForma::MIN_SIZE || std::abs(m.y() - c.y()) < SchemiForma::MIN_SIZE;
}

// The point at distance r from C. Since y grows downward, larger angles go clockwise on the
// screen.
QPointF corner(const QPointF &c, double r, double angle)
{
    return QPointF(cut(c.x() + r * std::cos(angle)), cut(c.y() + r * std::sin(angle)));
}
} // namespace

QPainterPath SchemiForma::Outline::path() const
{
    QPainterPath p;
    if (radius >= 0)
        p.addEllipse(centre, radius, radius);
    for (const QPolygonF &line : lines) {
        // An empty stroke has no first point to move to.
        if (line.isEmpty())
            continue;
        // Each stroke starts a new subpath, so the two bars of a cross are not joined.
        p.moveTo(line.first());
        for (qsizetype i = 1; i < line.size(); ++i)
            p.lineTo(line[i]);
    }
    return p;
}

double SchemiForma::angle(const QPointF &c, const QPointF &m)
{
    const double dx = m.x() - c.x();
    const double dy = m.y() - c.y();
    if (dx == 0)
        return dy > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    const double a = std::atan(dy / dx);
    // atan covers only the right half plane, so points to the left get half a turn more. M at 10
    // left of and 10 above C gives π/4 + π. Results run from -π/2 up to, but not including, 3π/2.
    return dx < 0 ? a + std::numbers::pi : a;
}

SchemiForma::Outline SchemiForma::regular(int sides, const QPointF &c, const QPointF &m)
{
    Outline out;
    if (m == c || sides < 3)
        return out;
    const double r = cut(distance(c, m));
    const double a = angle(c, m);
    QPolygonF line;
    // Corner 0 lies toward the pointer, so the figure turns with it. A triangle with C at (100,
    // 100) and M at (151, 100) has r = 51 and the corners (151, 100), (74, 144) and (74, 55).
    for (int k = 0; k < sides; ++k)
        line << corner(c, r, 2 * std::numbers::pi * k / sides + a);
    // Point n is point 0 again, exactly: the angle 2π + a would cut to a point beside it.
    line << line.first();
    out.lines << line;
    out.tooSmall = r < MIN_SIZE;
    return out;
}

SchemiForma::Outline SchemiForma::cerchio(const QPointF &c, const QPointF &m, const QSizeF &area)
{
    Outline out;
    if (m == c)
        return out;
    out.centre = c;
    // A negative radius would mean that there is no circle, so it is raised to 0.
    out.radius = std::max(0.0, heldRadius(c, m, area));
    out.tooSmall = out.radius < MIN_SIZE;
    return out;
}

SchemiForma::Outline SchemiForma::perpendicolari(const QPointF &c, const QPointF &m, const QSizeF &area)
{
    Outline out;
    if (m == c)
        return out;
    const double r = std::max(0.0, heldRadius(c, m, area));
    const double a = angle(c, m);
    QPointF p[4];
    // Four ends a quarter turn apart; ends 0 and 2 lie opposite each other, as do 1 and 3, and
    // each pair makes one bar.
    for (int k = 0; k < 4; ++k)
        p[k] = corner(c, r, a + k * std::numbers::pi / 2);
    out.lines << QPolygonF{p[0], p[2]} << QPolygonF{p[1], p[3]};
    out.tooSmall = r < MIN_SIZE;
    return out;
}

SchemiForma::Outline SchemiForma::rettangolo(const QPointF &c, const QPointF &m, const QSizeF &area)
{
    Outline out;
    if (m == c)
        return out;
    const QPointF h = held(m, area);
    out.lines << QPolygonF{c, QPointF(h.x(), c.y()), h, QPointF(c.x(), h.y()), c};
    out.tooSmall = smallBox(c, h);
    return out;
}

SchemiForma::Outline SchemiForma::rombo(const QPointF &c, const QPointF &m, const QSizeF &area)
{
    Outline out;
    if (m == c)
        return out;
    const QPointF h = held(m, area);
    // The corners are the midpoints of the box sides and are not cut: x from 10 to 21 gives 15.5.
    const QPointF first((c.x() + h.x()) / 2, c.y());
    out.lines << QPolygonF{first, QPointF(h.x(), (c.y() + h.y()) / 2), QPointF((c.x() + h.x()) / 2, h.y()),
                           QPointF(c.x(), (c.y() + h.y()) / 2), first};
    out.tooSmall = smallBox(c, h);
    return out;
}

SchemiForma::Outline SchemiForma::trapezio(const QPointF &c, const QPointF &m, const QSizeF &area)
{
    Outline out;
    if (m == c)
        return out;
    const QPointF h = held(m, area);
    // The inset of the short side, 15% of the width, with the sign of the drag. From x = 100 to
    // 210 it is 16, so the short side runs from 116 to 194 at C's height and the long one from 100
    // to 210 at the pointer's.
    const double d = cut(0.15 * (h.x() - c.x()));
    const QPointF first(c.x() + d, c.y());
    out.lines << QPolygonF{first, QPointF(h.x() - d, c.y()), h, QPointF(c.x(), h.y()), first};
    out.tooSmall = smallBox(c, h);
    return out;
}

SchemiForma::Outline SchemiForma::parallele(const QPointF &c, const QPointF &m, const QSizeF &area)
{
    Outline out;
    if (m == c)
        return out;
    const QPointF h = held(m, area);
    // Two separate horizontal strokes, one at C's height and one at the pointer's; the sides
    // between them stay open.
    out.lines << QPolygonF{c, QPointF(h.x(), c.y())} << QPolygonF{h, QPointF(c.x(), h.y())};
    out.tooSmall = smallBox(c, h);
    return out;
}

/*
 * Works on fields that the caller owns and passes by reference: a window of recent points whose
 * length restart() sets and record() keeps, and the travel of a dashed stroke. The arrowhead is
 * computed from its arguments alone.
 */
#include "FreehandTrace.h"

#include <cmath>

void FreehandTrace::restart(QList<QPointF> &lastpoints, const QPointF &press, int count)
{
    lastpoints.clear();
    for (int i = 0; i < count; ++i)
        lastpoints.append(press);
}

void FreehandTrace::record(QList<QPointF> &lastpoints, const QPointF &point)
{
    if (lastpoints.isEmpty() || point == lastpoints.first())
        return;
    lastpoints.append(point);
    lastpoints.removeFirst();
}

bool FreehandTrace::dash(double &distance, double &prevX, double &prevY, unsigned int &switches, const QPointF &point,
                         double run)
{
    distance += std::hypot(point.x() - prevX, point.y() - prevY);
    prevX = point.x();
    prevY = point.y();
    // With a run of 10, two steps of 6 add up to 12 and switch; the extra 2 is dropped, not
    // carried over.
    if (distance <= run)
        return false;
    ++switches;
    distance = 0;
    return true;
}

QPolygonF FreehandTrace::arrowhead(const QPointF &a, const QPointF &e, double size, double ratio, double fullness1,
                                   double fullness2)
{
    const QPointF axis = e - a;
    const double length = std::hypot(axis.x(), axis.y());
    if (length == 0)
        return {};
    const QPointF u = axis / length;
    const QPointF b = e - size * u;
    // (Ey - By, Bx - Ex) / ratio: square to the axis.
    const QPointF side((e.y() - b.y()) / ratio, (b.x() - e.x()) / ratio);
    // With fullness values of 3 and 4 the notch lies a quarter of the way from base to tip.
    const QPointF n = (fullness1 * b + e) / fullness2;
    return QPolygonF{e, b + side, n, b - side, e};
}

#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>

// The bookkeeping that the boards' freehand strokes share, on the fields their controllers keep:
// the recent points that give an arrowhead its axis, the travel that switches a dashed stroke
// between shown and hidden stretches, and the arrowhead itself.
class FreehandTrace
{
public:
    FreehandTrace() = delete;

    // The recent points made afresh at a press: `count` copies of the press point.
    static void restart(QList<QPointF> &lastpoints, const QPointF &press, int count);
    // A point of the stroke is kept, the oldest dropped, unless it is the oldest itself.
    static void record(QList<QPointF> &lastpoints, const QPointF &point);
    // The travel of a dashed stroke from (prevX, prevY) to the point is added to `distance`; past
    // `run` the switch count goes up, the travel starts again from 0 and the answer is true (the
    // stroke's opacity is then the count modulo 2). The point becomes the previous one.
    static bool dash(double &distance, double &prevX, double &prevY, unsigned int &switches, const QPointF &point,
                     double run);
    // The arrowhead with its tip at E and its axis from A: the closed outline E, D, N, D', E, with
    // the base centre `size` back from the tip, the barbs size / ratio to either side of it and
    // the notch at (fullness1 * base + E) / fullness2; empty when A equals E.
    static QPolygonF arrowhead(const QPointF &a, const QPointF &e, double size, double ratio, double fullness1,
                               double fullness2);
};

#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>

// The outline of a shape of the exercise board, worked out from its anchor C to the pointer M in
// work-area coordinates, W by H being the work area's size. int() cuts toward zero where the board
// cuts to whole points. The regular polygons follow the pointer anywhere; the circle and the cross
// keep their radius inside the area; the box kinds hold the pointer inside it.
class SchemiForma
{
public:
    SchemiForma() = delete;

    // The smallest radius, width or height that a finished figure has.
    static constexpr int MIN_SIZE = 4;

    struct Outline
    {
        // The outline's strokes; a closed figure's stroke ends on its first point.
        QList<QPolygonF> lines;
        // A circle instead, when the radius is not negative.
        QPointF centre;
        double radius = -1;
        // Too small to be kept on release.
        bool tooSmall = true;

        bool isEmpty() const { return lines.isEmpty() && radius < 0; }
        QPainterPath path() const;
    };

    // The angle of M seen from C; C itself has none, and asking for it is the caller's fault.
    static double angle(const QPointF &c, const QPointF &m);

    // With M on C every kind is empty: nothing is drawn and nothing is kept.
    static Outline regular(int sides, const QPointF &c, const QPointF &m);
    static Outline cerchio(const QPointF &c, const QPointF &m, const QSizeF &area);
    static Outline perpendicolari(const QPointF &c, const QPointF &m, const QSizeF &area);
    static Outline rettangolo(const QPointF &c, const QPointF &m, const QSizeF &area);
    static Outline rombo(const QPointF &c, const QPointF &m, const QSizeF &area);
    static Outline trapezio(const QPointF &c, const QPointF &m, const QSizeF &area);
    static Outline parallele(const QPointF &c, const QPointF &m, const QSizeF &area);
};

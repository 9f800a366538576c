#pragma once

#include <QGraphicsObject>
#include <QPainterPath>

class QGraphicsPathItem;

// A finished shape in the exercise board's work area. Its own graphics are the hit path: the
// outline traced with a band `hitWidth` wide that is never seen, so that a press near any part of
// the outline finds the holder while a press inside a closed figure finds nothing. The outline as
// drawn is its child, closed to the pointer, so every hit on the figure is a hit on the holder.
class ShapeHolder : public QGraphicsObject
{
    Q_OBJECT
public:
    ShapeHolder(const QPainterPath &outline, double hitWidth, QGraphicsItem *parent = nullptr);

    // A drawing layer for an outline being drawn: it never takes the pointer, inside or on its line.
    static QGraphicsPathItem *newLayer(QGraphicsItem *parent);

    // The outline that the hit path traces, in the holder's coordinates.
    const QPainterPath &outline() const { return m_outline; }
    // Takes the drawn outline in, unmoved on the screen.
    void adopt(QGraphicsItem *layer);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QPainterPath m_outline;
    QPainterPath m_band;
};

#pragma once

#include <QBrush>
#include <QGraphicsItem>
#include <QPainterPath>
#include <QPen>
#include <QVector>

// A layer of vector drawing, kept as it is made: lines in the pen of the moment, moves that lift the
// pen, and outlines filled between beginFill and endFill. A fresh or cleared layer has no pen, so
// the lines it receives are kept but show nothing until a pen is given. The boards draw their lines
// on it one pointer move after another; it is redrawn whole after a clear.
class DrawingLayer : public QGraphicsItem
{
public:
    // A stretch of drawing in one pen and one fill (no brush for none).
    struct Run
    {
        QPen pen;
        QBrush brush;
        QPainterPath path;
    };

    explicit DrawingLayer(QGraphicsItem *parent = nullptr);

    // Empties the layer, drops its pen and fill, and puts the drawing position back at (0, 0).
    void clear();
    // The pen of the lines drawn from now on; Qt::NoPen for none.
    void lineStyle(const QPen &pen);
    void beginFill(const QColor &color);
    void endFill();
    void moveTo(const QPointF &point);
    void lineTo(const QPointF &point);

    QPointF position() const { return m_at; }
    const QVector<Run> &runs() const { return m_runs; }
    // Whether anything drawn here can be seen: a line in a pen or a fill.
    bool showsSomething() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void startRun();
    void grow(const QPointF &point);

    QVector<Run> m_runs;
    QPen m_pen{Qt::NoPen};
    QBrush m_fill;
    QPointF m_at;
    // Whether the last run's path stands at the drawing position, so that a line goes on from it.
    bool m_joined = false;
    QRectF m_bounds;
};

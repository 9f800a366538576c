#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QPainterPath>
#include <QPolygonF>
#include <QVector>

// A stroke drawn on a board as the pointer goes: a visible line made of runs, each with its own
// opacity (a dashed stroke is runs shown and hidden in turn), an optional filled arrowhead, and an
// invisible hit band around the whole path. The band (shape()) counts the hidden runs too and not
// the inside of a path that closes on itself; it is worked out once, when the stroke is finished,
// so that a long stroke costs nothing per pointer move for its hit-testing.
class StrokeItem : public QGraphicsObject
{
    Q_OBJECT
public:
    struct Run
    {
        QPolygonF points;
        qreal opacity;
    };

    StrokeItem(const QPointF &start, qreal hitWidth, qreal lineWidth, const QColor &color,
               QGraphicsItem *parent = nullptr);

    // The opacity of the segments drawn from now on.
    void setLineOpacity(qreal opacity);
    qreal lineOpacity() const { return m_opacity; }
    void lineTo(const QPointF &point);
    // The path is final: the arrowhead (empty for none) is set and the hit band made.
    void finish(const QPolygonF &arrowhead = {});

    bool isFinished() const { return m_finished; }
    const QVector<Run> &runs() const { return m_runs; }
    const QPolygonF &arrowhead() const { return m_arrow; }
    QPointF lastPoint() const { return m_last; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QPainterPath band() const;
    void grow(const QPointF &point);

    qreal m_hitWidth;
    qreal m_lineWidth;
    QColor m_color;
    qreal m_opacity = 1.0;
    QVector<Run> m_runs;
    QPolygonF m_all;
    QPolygonF m_arrow;
    QPointF m_last;
    QRectF m_bounds;
    QPainterPath m_band;
    bool m_finished = false;
};

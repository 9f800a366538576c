/*
 * Keeps the drawing as a list of runs, each a path with its own pen and brush, and paints them in
 * order. A change of pen or fill starts another run, so earlier strokes keep their look. The
 * drawing position outlives a run, and m_joined tells lineTo whether the path must first be moved
 * there. The bounds grow point by point and go back to nothing only in clear().
 */
#include "DrawingLayer.h"

#include <QPainter>

#include <algorithm>

DrawingLayer::DrawingLayer(QGraphicsItem *parent) : QGraphicsItem(parent) {}

void DrawingLayer::clear()
{
    prepareGeometryChange();
    m_runs.clear();
    m_pen = QPen(Qt::NoPen);
    m_fill = QBrush();
    m_at = QPointF();
    m_joined = false;
    m_bounds = QRectF();
}

void DrawingLayer::startRun()
{
    m_runs.append(Run{m_pen, m_fill, QPainterPath()});
    m_joined = false;
}

void DrawingLayer::lineStyle(const QPen &pen)
{
    // QPainterPath::isEmpty() also holds for a path that has only been moved, so a pen given after
    // a moveTo still joins that run.
    m_pen = pen;
    // A run that has drawn nothing yet takes the pen itself, so that a fill begun just before stays one outline.
    if (!m_runs.isEmpty() && m_runs.last().path.isEmpty())
        m_runs.last().pen = pen;
    else
        startRun();
}

void DrawingLayer::beginFill(const QColor &color)
{
    m_fill = QBrush(color);
    startRun();
}

void DrawingLayer::endFill()
{
    if (m_fill.style() == Qt::NoBrush)
        return;
    m_fill = QBrush();
    startRun();
}

void DrawingLayer::moveTo(const QPointF &point)
{
    if (m_runs.isEmpty())
        startRun();
    m_runs.last().path.moveTo(point);
    m_at = point;
    m_joined = true;
}

void DrawingLayer::lineTo(const QPointF &point)
{
    if (m_runs.isEmpty())
        startRun();
    Run &run = m_runs.last();
    // A new run's path is empty and would start from the origin, so it is first placed where the
    // last line ended.
    if (!m_joined)
        run.path.moveTo(m_at);
    run.path.lineTo(point);
    if (run.pen.style() != Qt::NoPen || run.brush.style() != Qt::NoBrush) {
        grow(m_at);
        grow(point);
        update();
    }
    m_at = point;
    m_joined = true;
}

void DrawingLayer::grow(const QPointF &point)
{
    // Room for the pen on every side, and for a mitred corner.
    const qreal margin = std::max<qreal>(m_pen.widthF(), 1) + 1;
    // A pen 3 wide gives a margin of 4, a square of 8 round the point; a pen of 0 gives a margin
    // of 2.
    const QRectF around(point.x() - margin, point.y() - margin, 2 * margin, 2 * margin);
    if (m_bounds.contains(around))
        return;
    prepareGeometryChange();
    m_bounds = m_bounds.isNull() ? around : m_bounds.united(around);
}

bool DrawingLayer::showsSomething() const
{
    return std::any_of(m_runs.cbegin(), m_runs.cend(), [](const Run &run) {
        return !run.path.isEmpty() && (run.pen.style() != Qt::NoPen || run.brush.style() != Qt::NoBrush);
    });
}

QRectF DrawingLayer::boundingRect() const
{
    return m_bounds;
}

void DrawingLayer::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    for (const Run &run : m_runs) {
        if (run.path.isEmpty() || (run.pen.style() == Qt::NoPen && run.brush.style() == Qt::NoBrush))
            continue;
        painter->setPen(run.pen);
        painter->setBrush(run.brush);
        painter->drawPath(run.path);
    }
    painter->restore();
}

#include "StrokeItem.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>
#include <QVarLengthArray>

#include <algorithm>

StrokeItem::StrokeItem(const QPointF &start, qreal hitWidth, qreal lineWidth, const QColor &color,
                       QGraphicsItem *parent)
    : QGraphicsObject(parent), m_hitWidth(hitWidth), m_lineWidth(lineWidth), m_color(color), m_last(start)
{
    m_runs.append(Run{QPolygonF{start}, m_opacity});
    m_all << start;
    const qreal half = std::max(hitWidth, lineWidth) / 2 + 1;
    m_bounds = QRectF(start, start).adjusted(-half, -half, half, half);
    setFlag(ItemUsesExtendedStyleOption);
}

void StrokeItem::setLineOpacity(qreal opacity)
{
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    // The next segment starts a run of its own, from where the line stands.
    if (m_runs.last().points.size() <= 1)
        m_runs.last().opacity = opacity;
    else
        m_runs.append(Run{QPolygonF{m_last}, opacity});
}

void StrokeItem::grow(const QPointF &point)
{
    const qreal half = std::max(m_hitWidth, m_lineWidth) / 2 + 1;
    const QRectF around(point.x() - half, point.y() - half, 2 * half, 2 * half);
    if (m_bounds.contains(around))
        return;
    prepareGeometryChange();
    m_bounds = m_bounds.united(around);
}

void StrokeItem::lineTo(const QPointF &point)
{
    if (m_finished)
        return;
    grow(point);
    m_runs.last().points << point;
    m_all << point;
    // Only the new segment needs painting.
    const qreal half = m_lineWidth / 2 + 1;
    update(QRectF(m_last, point).normalized().adjusted(-half, -half, half, half));
    m_last = point;
}

void StrokeItem::finish(const QPolygonF &arrowhead)
{
    if (m_finished)
        return;
    m_arrow = arrowhead;
    for (const QPointF &p : arrowhead)
        grow(p);
    m_band = band();
    m_finished = true;
    // A finished stroke no longer changes: whatever moves over it blits it back.
    setCacheMode(DeviceCoordinateCache);
    update();
}

QPainterPath StrokeItem::band() const
{
    QPainterPath path;
    path.addPolygon(m_all);
    QPainterPathStroker stroker;
    stroker.setWidth(m_hitWidth);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // A lone point still takes a tap within half the band of it.
    if (m_all.size() == 1) {
        QPainterPath dot;
        dot.addEllipse(m_all.first(), m_hitWidth / 2, m_hitWidth / 2);
        return dot;
    }
    return stroker.createStroke(path);
}

QRectF StrokeItem::boundingRect() const
{
    return m_bounds;
}

QPainterPath StrokeItem::shape() const
{
    return m_finished ? m_band : band();
}

void StrokeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    // Only the segments that cross the exposed part are stroked: a token dragged over a long
    // stroke repaints a few of its segments, not the whole line, and a stroke it only comes near
    // costs a walk along its points.
    const qreal margin = m_lineWidth + 2;
    const QRectF exposed = option ? option->exposedRect : m_bounds;
    const bool all = exposed.contains(m_bounds);
    struct Piece
    {
        const QPointF *points;
        int count;
        qreal opacity;
    };
    QVarLengthArray<Piece, 8> pieces;
    for (const Run &run : m_runs) {
        if (run.opacity <= 0 || run.points.size() < 2)
            continue;
        if (all) {
            pieces.append(Piece{run.points.constData(), int(run.points.size()), run.opacity});
            continue;
        }
        // Consecutive crossing segments make one polyline, so that their joins stay round.
        int from = -1;
        for (int i = 1; i <= run.points.size(); ++i) {
            const bool crosses = i < run.points.size() && QRectF(run.points[i - 1], run.points[i])
                                                              .normalized()
                                                              .adjusted(-margin, -margin, margin, margin)
                                                              .intersects(exposed);
            if (crosses && from < 0)
                from = i - 1;
            if (!crosses && from >= 0) {
                pieces.append(Piece{run.points.constData() + from, i - from, run.opacity});
                from = -1;
            }
        }
    }
    const bool head = !m_arrow.isEmpty() &&
                      (all || m_arrow.boundingRect().adjusted(-margin, -margin, margin, margin).intersects(exposed));
    if (pieces.isEmpty() && !head)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const qreal base = painter->opacity();
    for (const Piece &piece : pieces) {
        painter->setOpacity(base * piece.opacity);
        painter->drawPolyline(piece.points, piece.count);
    }
    if (head) {
        painter->setOpacity(base);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(m_color);
        painter->drawPolygon(m_arrow);
    }
    painter->restore();
}

#include "ShapeHolder.h"

#include <QGraphicsPathItem>
#include <QPainterPathStroker>

namespace {
class Layer : public QGraphicsPathItem
{
public:
    explicit Layer(QGraphicsItem *parent) : QGraphicsPathItem(parent) { setAcceptedMouseButtons(Qt::NoButton); }
    // Nothing of it is ever under the pointer: its holder answers for it.
    QPainterPath shape() const override { return {}; }
    bool contains(const QPointF &) const override { return false; }
};
} // namespace

QGraphicsPathItem *ShapeHolder::newLayer(QGraphicsItem *parent)
{
    return new Layer(parent);
}

ShapeHolder::ShapeHolder(const QPainterPath &outline, double hitWidth, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_outline(outline)
{
    setObjectName(QStringLiteral("shape_holder"));
    QPainterPathStroker stroker;
    stroker.setWidth(hitWidth);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Only the band: the inside of a closed outline is no part of the figure.
    m_band = stroker.createStroke(outline);
}

void ShapeHolder::adopt(QGraphicsItem *layer)
{
    const QPointF at = layer->scenePos();
    layer->setParentItem(this);
    layer->setPos(mapFromScene(at));
}

QRectF ShapeHolder::boundingRect() const
{
    return m_band.boundingRect();
}

QPainterPath ShapeHolder::shape() const
{
    return m_band;
}

void ShapeHolder::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The hit path is drawn at opacity 0: nothing shows.
}

/*
 * Records each face once into a QPicture and replays the current one on every paint. Faces are
 * numbered from 1 in the order they are added, with 0 for none yet, so a lookup in the list uses
 * the number less one. Bounds, hit shape and clip all come from the face shown.
 */
#include "ClipItem.h"

#include <QPainter>

ClipItem::ClipItem(const QString &name, QGraphicsItem *parent) : QGraphicsObject(parent)
{
    setObjectName(name);
}

int ClipItem::addFace(const QRectF &bounds, const Painter &paint)
{
    QPicture picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    painter.end();
    return addFace(bounds, picture);
}

int ClipItem::addFace(const QRectF &bounds, const QPicture &picture)
{
    if (m_faces.isEmpty())
        prepareGeometryChange();
    m_faces.append(Face{bounds, picture});
    if (m_face == 0)
        m_face = 1;
    return int(m_faces.size());
}

void ClipItem::setFace(int face)
{
    if (face < 1 || face > m_faces.size() || face == m_face)
        return;
    // The scene has to hear of new bounds before m_face moves, because boundingRect() reads
    // m_face.
    if (m_faces[face - 1].bounds != m_faces[m_face - 1].bounds)
        prepareGeometryChange();
    m_face = face;
    update();
    emit faceChanged(face);
}

QRectF ClipItem::boundingRect() const
{
    return m_face > 0 ? m_faces[m_face - 1].bounds : QRectF();
}

QPainterPath ClipItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void ClipItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_face == 0)
        return;
    const Face &shown = m_faces[m_face - 1];
    painter->save();
    painter->setClipRect(shown.bounds, Qt::IntersectClip);
    painter->drawPicture(0, 0, shown.picture);
    painter->restore();
}

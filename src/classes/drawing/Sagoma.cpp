/*
 * Paints a head and shoulders in flat colours on a new image, placing them by fractions of its
 * width and height.
 */
#include "Sagoma.h"

#include <QPainter>
#include <QPainterPath>

QImage Sagoma::sagoma_giocatore(const QSize &size)
{
    // Each side is raised to at least 1, because a painter cannot open on an empty image: 0 by 50
    // becomes 1 by 50.
    QImage picture(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0xd5, 0xdc, 0xe4));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x97, 0xa6));
    const qreal w = picture.width();
    const qreal h = picture.height();
    const qreal head = w * 0.36;
    p.drawEllipse(QRectF((w - head) / 2, h * 0.16, head, head * 1.12));
    QPainterPath body;
    body.moveTo(w * 0.08, h);
    body.cubicTo(w * 0.08, h * 0.66, w * 0.26, h * 0.6, w * 0.5, h * 0.6);
    body.cubicTo(w * 0.74, h * 0.6, w * 0.92, h * 0.66, w * 0.92, h);
    body.closeSubpath();
    p.drawPath(body);
    return picture;
}

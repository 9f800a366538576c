/*
 * Paints the result in two passes, a filled circle and then a white sign on it, both scaled from
 * the widget's shorter side. gotoFrame() guards m_frame, and paintEvent() takes both the colour
 * and the sign from it.
 */
#include "EsitoIcon.h"

#include <QPainter>
#include <QPainterPath>

EsitoIcon::EsitoIcon(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EsitoIcon::gotoFrame(int frame)
{
    // Numbers outside 1 to 3 are ignored, which keeps fills[m_frame - 1] in range when painting.
    if (frame < 1 || frame > 3 || frame == m_frame)
        return;
    m_frame = frame;
    update();
}

void EsitoIcon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The circle is centred with a pixel to spare: a widget of 30 by 20 gives d = 18 at (6, 1).
    const qreal d = qMin(width(), height()) - 2;
    const QRectF r((width() - d) / 2, (height() - d) / 2, d, d);
    static const QColor fills[] = {QColor(0x2e, 0x9e, 0x4f), QColor(0xd0, 0x3b, 0x32), QColor(0x8a, 0x90, 0x99)};
    p.setPen(Qt::NoPen);
    p.setBrush(fills[m_frame - 1]);
    p.drawEllipse(r);
    QPen pen(Qt::white, qMax<qreal>(1.5, d / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF c = r.center();
    const qreal u = d / 4;
    if (m_frame == 1) {
        QPainterPath tick;
        tick.moveTo(c + QPointF(-u, 0));
        tick.lineTo(c + QPointF(-u / 3, u * 0.75));
        tick.lineTo(c + QPointF(u, -u * 0.7));
        p.drawPath(tick);
    } else if (m_frame == 2) {
        p.drawLine(c + QPointF(-u * 0.8, -u * 0.8), c + QPointF(u * 0.8, u * 0.8));
        p.drawLine(c + QPointF(-u * 0.8, u * 0.8), c + QPointF(u * 0.8, -u * 0.8));
    } else {
        p.drawLine(c + QPointF(-u, -u / 2.5), c + QPointF(u, -u / 2.5));
        p.drawLine(c + QPointF(-u, u / 2.5), c + QPointF(u, u / 2.5));
    }
}

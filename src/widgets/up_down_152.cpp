/*
 * Paints a trend sign from two stored values, the frame and the ink. The setters only store a
 * value and request a repaint with update(); paintEvent reads both values later. Sizes are taken
 * from the widget at each paint, so a resize needs no handling of its own.
 */
#include "up_down_152.h"

#include <QPainter>
#include <QPainterPath>

up_down_152::up_down_152(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void up_down_152::setFrame(int frame)
{
    m_frame = frame;
    update();
}

void up_down_152::setInk(const QColor &ink)
{
    m_ink = ink;
    update();
}

void up_down_152::paintEvent(QPaintEvent *)
{
    if (m_frame == Hidden)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(width(), height()) * 0.8;
    const QPointF c(width() / 2.0, height() / 2.0);
    if (m_frame == Equal) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_ink);
        // The gap is 1.2 bar heights, centred: with s 100 the bars span -25.6 to -9.6 and 9.6 to
        // 25.6 around the middle.
        const qreal bar = s * 0.16;
        p.drawRoundedRect(QRectF(c.x() - s / 2, c.y() - bar * 1.6, s, bar), bar / 2, bar / 2);
        p.drawRoundedRect(QRectF(c.x() - s / 2, c.y() + bar * 0.6, s, bar), bar / 2, bar / 2);
        return;
    }
    const bool up = m_frame == Up;
    // y grows downwards, so -1 puts the tip at the top: in a 50 by 50 widget s is 40, the up
    // arrow's tip is at y 5 and its foot at y 45.
    const qreal dir = up ? -1 : 1;
    // An arrow: a head over a shaft, pointing up in green or down in red.
    QPainterPath arrow;
    arrow.moveTo(c.x(), c.y() + dir * s / 2);
    arrow.lineTo(c.x() + s / 2, c.y() + dir * s * 0.02);
    arrow.lineTo(c.x() + s * 0.17, c.y() + dir * s * 0.02);
    arrow.lineTo(c.x() + s * 0.17, c.y() - dir * s / 2);
    arrow.lineTo(c.x() - s * 0.17, c.y() - dir * s / 2);
    arrow.lineTo(c.x() - s * 0.17, c.y() + dir * s * 0.02);
    arrow.lineTo(c.x() - s / 2, c.y() + dir * s * 0.02);
    arrow.closeSubpath();
    p.fillPath(arrow, up ? QColor(0x1e, 0x9e, 0x48) : QColor(0xd0, 0x2a, 0x2a));
}

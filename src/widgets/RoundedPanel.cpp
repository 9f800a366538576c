/*
 * Paints a filled, edged rounded rectangle and repaints it when its colours change.
 */
#include "RoundedPanel.h"

#include <QPainter>

RoundedPanel::RoundedPanel(QWidget *parent, qreal radius) : QWidget(parent), m_radius(radius) {}

void RoundedPanel::setColours(const QColor &fill, const QColor &edge)
{
    m_fill = fill;
    m_edge = edge;
    update();
}

void RoundedPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_edge, 1));
    p.setBrush(m_fill);
    // The half-pixel inset keeps the whole one-pixel pen inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
}

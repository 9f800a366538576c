/*
 * Paints a widget from a cached pixmap, which a function supplied by the caller fills when needed.
 */
#include "CampoCondividi.h"

#include <QPainter>

CampoCondividi::CampoCondividi(const QString &name, Disegno disegno, QWidget *parent)
    : QWidget(parent), m_disegno(std::move(disegno))
{
    setObjectName(name);
    setProperty("look", 1);
}

void CampoCondividi::setLook(int look)
{
    if (this->look() == look)
        return;
    setProperty("look", look);
    // A null pixmap fails the size test in paintEvent, which forces a new drawing.
    m_drawing = QPixmap();
    update();
}

void CampoCondividi::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    // Sizes compare in device pixels: 300 x 200 at ratio 2 needs 600 x 400.
    if (m_drawing.size() != size() * dpr) {
        m_drawing = QPixmap(size() * dpr);
        m_drawing.setDevicePixelRatio(dpr);
        m_drawing.fill(Qt::transparent);
        QPainter d(&m_drawing);
        m_disegno(d, rect(), look());
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_drawing);
}

/*
 * Draws one line of text from the font's metrics and keeps its box in step with them. The setters
 * of text and format announce the change of geometry, store the value and call measure(); colour
 * and border leave the box alone and just ask for a repaint.
 */
#include "LavagnaTextField.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

LavagnaTextField::LavagnaTextField(QGraphicsItem *parent) : QGraphicsObject(parent)
{
    setObjectName(QStringLiteral("text_field"));
    setAcceptedMouseButtons(Qt::NoButton);
    // The painted picture is kept between repaints, so a setter that left out update() would leave
    // the old one on screen.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    measure();
}

void LavagnaTextField::setFormat(const Format &format)
{
    prepareGeometryChange();
    m_format = format;
    measure();
    update();
}

void LavagnaTextField::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void LavagnaTextField::setBorder(bool border)
{
    m_border = border;
    update();
}

void LavagnaTextField::setText(const QString &text)
{
    prepareGeometryChange();
    m_text = text;
    measure();
    update();
}

void LavagnaTextField::measure()
{
    const QFontMetricsF fm(m_format.font);
    // Rounded up so that a fraction of a pixel is not cut off: margins of 5 and 5 around an
    // advance of 40.3 give a width of 51.
    m_bounds = QRectF(0, 0, std::ceil(m_format.leftMargin + fm.horizontalAdvance(m_text) + m_format.rightMargin),
                      std::ceil(fm.height()));
}

QRectF LavagnaTextField::boundingRect() const
{
    return m_bounds;
}

void LavagnaTextField::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QFontMetricsF fm(m_format.font);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(m_format.font);
    painter->setPen(m_color);
    painter->drawText(QPointF(m_format.leftMargin, fm.ascent()), m_text);
    if (m_border) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(m_color, 1.5));
        // The inset is half of the 1.5 pen, which keeps the whole stroke within the bounds.
        painter->drawRect(boundingRect().adjusted(0.75, 0.75, -0.75, -0.75));
    }
}

#include "LavagnaTextField.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

LavagnaTextField::LavagnaTextField(QGraphicsItem *parent) : QGraphicsObject(parent)
{
    setObjectName(QStringLiteral("text_field"));
    setAcceptedMouseButtons(Qt::NoButton);
}

void LavagnaTextField::setFormat(const Format &format)
{
    prepareGeometryChange();
    m_format = format;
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
}

QRectF LavagnaTextField::boundingRect() const
{
    const QFontMetricsF fm(m_format.font);
    return QRectF(0, 0, std::ceil(m_format.leftMargin + fm.horizontalAdvance(m_text) + m_format.rightMargin),
                  std::ceil(fm.height()));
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
        painter->drawRect(boundingRect().adjusted(0.75, 0.75, -0.75, -0.75));
    }
}

/*
 * Shows a picture that can be dragged and resized on a white layer. The picture's rectangle is
 * kept relative to a holder point, and their sum, pictureOnLayer, places it both on screen and in
 * paintContent. The screen uses a scaled copy, while paintContent draws from the full picture.
 */
#include "CropLayer.h"

#include <QMouseEvent>
#include <QPainter>

CropLayer::CropLayer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("bmp_back"));
}

void CropLayer::setPicture(const QImage &picture, const QRectF &rect)
{
    m_picture = picture;
    m_holder = QPointF(0, 0);
    m_rect = rect;
    m_dragging = false;
    // paintEvent compares the copy by size alone, so without this a new picture of equal size
    // would show the old one.
    m_shown = QPixmap();
    update();
}

void CropLayer::moveHolder(const QPointF &delta)
{
    m_holder += delta;
    update();
}

void CropLayer::setPictureRect(const QRectF &rect)
{
    m_rect = rect;
    update();
}

void CropLayer::paintContent(QPainter &painter) const
{
    if (m_picture.isNull() || m_rect.width() <= 0 || m_rect.height() <= 0)
        return;
    painter.drawImage(pictureOnLayer(), m_picture);
}

void CropLayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_picture.isNull() || m_rect.width() <= 0 || m_rect.height() <= 0)
        return;
    const QSize size = m_rect.size().toSize();
    if (size.isEmpty())
        return;
    if (m_shown.size() != size)
        m_shown = QPixmap::fromImage(m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawPixmap(pictureOnLayer(), m_shown, QRectF(m_shown.rect()));
}

void CropLayer::mousePressEvent(QMouseEvent *event)
{
    if (!hasPicture() || event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // Keeping the pointer's offset stops the holder from jumping: pressed at 120 with the holder
    // at 20, a move to 130 puts it at 30.
    m_grip = event->position() - m_holder;
}

void CropLayer::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    m_holder = event->position() - m_grip;
    update();
}

void CropLayer::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

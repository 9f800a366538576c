#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QWidget>

// The crop layer of the photo popup (bmp_back): it holds nothing but the holder, and the holder
// nothing but the chosen picture. Its coordinates are the screen's. Dragging and the arrow buttons
// move the holder; zooming changes the picture's rectangle inside it. All of it in real numbers,
// since the popup's sizes are not whole points. On screen it lies on white, as the captured picture
// does; the capture itself draws only the picture (paintContent).
class CropLayer : public QWidget
{
    Q_OBJECT
public:
    explicit CropLayer(QWidget *parent = nullptr);

    // A new holder at the layer's origin carrying the picture at rect (holder coordinates); the
    // previous holder goes. From now on a press on the layer drags the holder.
    void setPicture(const QImage &picture, const QRectF &rect);
    bool hasPicture() const { return !m_picture.isNull(); }
    QImage picture() const { return m_picture; }

    QPointF holderPos() const { return m_holder; }
    void moveHolder(const QPointF &delta);
    // The picture's rectangle in the holder.
    QRectF pictureRect() const { return m_rect; }
    void setPictureRect(const QRectF &rect);
    // The picture's rectangle in the layer.
    QRectF pictureOnLayer() const { return m_rect.translated(m_holder); }

    // Draws the picture in layer coordinates with the painter's own hints; nothing when none is
    // chosen or its size has shrunk to nothing.
    void paintContent(QPainter &painter) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
    QPointF m_holder;
    QRectF m_rect;
    bool m_dragging = false;
    QPointF m_grip;
    // What the screen shows: the picture scaled once per size, not at every repaint of a drag.
    mutable QPixmap m_shown;
};

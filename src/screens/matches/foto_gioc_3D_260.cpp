/*
 * Paints a player's picture, or a silhouette while none is held, under a white border. Setting or
 * clearing the picture only schedules a repaint, and mouse events pass through.
 */
#include "foto_gioc_3D_260.h"

#include "drawing/Sagoma.h"

#include <QPainter>

foto_gioc_3D_260::foto_gioc_3D_260(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("foto"));
    resize(WIDTH, HEIGHT);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void foto_gioc_3D_260::addFoto(const QImage &picture)
{
    if (picture.isNull())
        return;
    m_picture = picture;
    update();
}

void foto_gioc_3D_260::clear()
{
    m_picture = QImage();
    update();
}

void foto_gioc_3D_260::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect box = rect();
    if (m_picture.isNull())
        p.drawImage(box, Sagoma::sagoma_giocatore(box.size()));
    else
        p.drawImage(box, m_picture); // stretched to the frame, whatever its proportions
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    // The 2-point pen straddles its path, so moving the path in by 1 keeps the whole stroke inside
    // the widget.
    p.drawRect(QRectF(box).adjusted(1, 1, -1, -1));
}

/*
 * Scales the picture once, in the constructor, and from then on just paints it over white. A press
 * is accepted so that the release comes here too, and the release ends the cover's life.
 */
#include "FullscreenCover.h"

#include "styles/OrvaldaStyle.h"

#include <QMouseEvent>
#include <QPainter>

FullscreenCover::FullscreenCover(const QImage &picture, Qt::Alignment alignment, QWidget *parent)
    : QWidget(parent), m_alignment(alignment)
{
    setObjectName(QStringLiteral("fullscreen_cover"));
    setGeometry(0, 0, OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
    const QSize fitted = fitInside(picture.size(), size());
    m_picture = picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSize FullscreenCover::fitInside(QSize picture, QSize box)
{
    if (picture.isEmpty())
        return QSize();
    // Cross-multiplied to compare proportions without division, in 64 bits against overflow. 1000
    // by 2000 in 1024 by 768: 2048000 > 768000, so the height rules and the result is 384 by 768.
    if (qint64(picture.height()) * box.width() > qint64(box.height()) * picture.width())
        return QSize(qMax(1, qRound(double(picture.width()) * box.height() / picture.height())), box.height());
    return QSize(box.width(), qMax(1, qRound(double(picture.height()) * box.width() / picture.width())));
}

QPoint FullscreenCover::picturePos() const
{
    const int x = (width() - m_picture.width()) / 2;
    const int y = (m_alignment & Qt::AlignTop) ? 0 : (height() - m_picture.height()) / 2;
    return QPoint(x, y);
}

void FullscreenCover::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(picturePos(), m_picture);
}

void FullscreenCover::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void FullscreenCover::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Deletion waits for the event loop, as this handler is still running; hide() clears the
    // screen at once.
    deleteLater();
    hide();
}

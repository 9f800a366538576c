/*
 * Shows a sample drawing as a button, scaled to the widget and kept in a pixmap until its size in
 * device pixels changes.
 */
#include "ReportSample.h"

#include "SampleArt.h"

#include <QPainter>

ReportSample::ReportSample(const QString &name, QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(SampleArt::title(name));
}

void ReportSample::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    // A 320 x 200 button at ratio 1.5 needs 480 x 300 pixels; caching 320 x 200 would look
    // blurred.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_cache.size() != pixels) {
        m_cache = QPixmap(pixels);
        m_cache.setDevicePixelRatio(ratio);
        QPainter art(&m_cache);
        art.setRenderHint(QPainter::Antialiasing);
        art.setRenderHint(QPainter::TextAntialiasing);
        art.scale(width() / qreal(SampleArt::WIDTH), height() / qreal(SampleArt::HEIGHT));
        SampleArt::paint(art, name());
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_cache);
    // A hairline frame, so a white page stands out from the white card.
    p.setPen(QColor(0xc3, 0xcd, 0xd8));
    // drawRect's outline reaches one pixel past the given width and height.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

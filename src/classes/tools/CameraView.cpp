/*
 * Paints the attached camera's latest frame and repaints when the camera signals a new one. No
 * frame is stored here: paintEvent asks the camera for it.
 */
#include "CameraView.h"

#include "PlatformCamera.h"

#include <QPainter>

CameraView::CameraView(QSize size, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("video"));
    setFixedSize(size);
}

void CameraView::setCamera(PlatformCamera *camera)
{
    if (m_camera)
        disconnect(m_camera, nullptr, this, nullptr);
    m_camera = camera;
    if (camera)
        connect(camera, &PlatformCamera::frameChanged, this, qOverload<>(&QWidget::update));
    update();
}

void CameraView::paintEvent(QPaintEvent *)
{
    if (!m_camera)
        return;
    const QImage frame = m_camera->frame();
    if (frame.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 640 by 480 frame in a 300 by 300 view becomes 400 by 300 and starts at x = -50, losing 50
    // at both sides.
    const QSizeF shown = QSizeF(frame.size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
    const QRectF target((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown.width(), shown.height());
    painter.drawImage(target, frame);
}

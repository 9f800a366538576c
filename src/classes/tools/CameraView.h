#pragma once

#include "PlatformCamera.h"

#include <QPointer>
#include <QWidget>

// The video view of the photo popup's take page: shows the attached camera's latest frame, filling
// the view without distortion (the middle of a frame of another shape). Shows nothing before the
// first frame.
class CameraView : public QWidget
{
    Q_OBJECT
public:
    CameraView(QSize size, QWidget *parent = nullptr);

    void setCamera(PlatformCamera *camera);
    PlatformCamera *camera() const { return m_camera; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<PlatformCamera> m_camera;
};

#pragma once

#include <QImage>
#include <QObject>
#include <QSize>

// One camera of the device, as the platform hands it out: asked for a capture mode, started, and
// read frame by frame. The photo popup shows its frames and takes the current one as the photo.
class PlatformCamera : public QObject
{
    Q_OBJECT
public:
    ~PlatformCamera() override;

    // Asks for the capture mode nearest to this size and frame rate. Raises std::runtime_error with
    // the device's own text when the camera refuses.
    virtual void setCaptureMode(QSize size, int framesPerSecond) = 0;
    virtual void start() = 0;
    // The latest frame; null before the first one arrives.
    virtual QImage frame() const = 0;

signals:
    void frameChanged();
    void errorOccurred(const QString &text);
};

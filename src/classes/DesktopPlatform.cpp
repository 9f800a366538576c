/*
 * Supplies the desktop's camera and file dialog. With Qt Multimedia built in, defaultCamera()
 * wraps the system's default video input in an object that keeps the latest frame as an image;
 * without it, or without a device, callers get nullptr. The file dialog opens without blocking,
 * and its choice comes back through the callback.
 */
#include "DesktopPlatform.h"

#include "PlatformCamera.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

#include <cstdlib>
#include <stdexcept>

#ifdef ORVALDA_HAVE_MULTIMEDIA
#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#endif

namespace {
// Inside the 1280x800 screen, with room for every column.
constexpr int DialogWidth = 1100;
constexpr int DialogHeight = 660;

#ifdef ORVALDA_HAVE_MULTIMEDIA
// The session routes the camera's frames to the sink. Each one is stored in m_frame before
// frameChanged goes out, so a listener that calls frame() gets the new picture.
class MultimediaCamera : public PlatformCamera
{
public:
    explicit MultimediaCamera(const QCameraDevice &device) : m_camera(device)
    {
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(&m_sink);
        connect(&m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
            m_frame = frame.toImage();
            emit frameChanged();
        });
        connect(&m_camera, &QCamera::errorOccurred, this,
                [this](QCamera::Error, const QString &text) { emit errorOccurred(text); });
    }

    // Cameras offer a fixed list of modes: take the one whose size is nearest, then the nearest rate.
    void setCaptureMode(QSize size, int framesPerSecond) override
    {
        const QList<QCameraFormat> formats = m_camera.cameraDevice().videoFormats();
        if (formats.isEmpty())
            return;
        // Pairs compare by pixel count first, so the rate decides only between equal areas. Asked
        // for 1280x720 at 30, a 1280x720 mode running at 5 to 10 scores (0, 20) and beats 640x480
        // at 30 with (614400, 0). On a tie the earlier mode stays.
        auto distance = [&](const QCameraFormat &f) {
            const QSize r = f.resolution();
            const qint64 area = qAbs(qint64(r.width()) * r.height() - qint64(size.width()) * size.height());
            const float rate = framesPerSecond < f.minFrameRate()   ? f.minFrameRate() - framesPerSecond
                               : framesPerSecond > f.maxFrameRate() ? framesPerSecond - f.maxFrameRate()
                                                                    : 0.f;
            return std::pair(area, rate);
        };
        QCameraFormat best = formats.first();
        for (const QCameraFormat &f : formats)
            if (distance(f) < distance(best))
                best = f;
        m_camera.setCameraFormat(best);
        // setCameraFormat() returns no result, so a refusal is read from the camera's error state.
        if (m_camera.error() != QCamera::NoError)
            throw std::runtime_error(m_camera.errorString().toStdString());
    }

    void start() override { m_camera.start(); }
    QImage frame() const override { return m_frame; }

private:
    QCamera m_camera;
    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    QImage m_frame;
};
#endif
} // namespace

DesktopPlatform &DesktopPlatform::shared()
{
    static DesktopPlatform platform;
    return platform;
}

bool DesktopPlatform::hasCameraSupport() const
{
#ifdef ORVALDA_HAVE_MULTIMEDIA
    return true;
#else
    return false;
#endif
}

std::unique_ptr<PlatformCamera> DesktopPlatform::defaultCamera()
{
#ifdef ORVALDA_HAVE_MULTIMEDIA
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (!device.isNull())
        return std::make_unique<MultimediaCamera>(device);
#endif
    return nullptr;
}

void DesktopPlatform::openFileDialog(const QString &title, const QString &filterName, const QStringList &patterns,
                                     const QString &startPath, const std::function<void(const QString &)> &chosen)
{
    // The name "Images" with *.png and *.jpg becomes "Images (*.png *.jpg)", the filter form Qt
    // parses.
    auto *dialog =
        new QFileDialog(QApplication::activeWindow(), title, startPath,
                        filterName + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    // open() returns at once, so the dialog lives on the heap and frees itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog, laid out here: the name takes what the size, type and date columns leave once
    // they show their whole texts.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setViewMode(QFileDialog::Detail);
    dialog->resize(DialogWidth, DialogHeight);
    if (auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = files->header();
        header->setStretchLastSection(false);
        // Without an index the mode applies to every column, so column 0 has to be set after it.
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // The callback is captured by value because the choice arrives after this function has
    // returned.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [chosen](const QString &file) {
        if (!file.isEmpty())
            chosen(file);
    });
    dialog->open();
}

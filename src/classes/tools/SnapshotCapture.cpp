/*
 * Renders a widget into an opaque image and passes it to Snapshot for writing.
 */
#include "SnapshotCapture.h"

#include "utils/Snapshot.h"

#include <QPainter>
#include <QWidget>

QImage SnapshotCapture::capture(QWidget *view)
{
    // A missing or empty view gives a null image, and no painter is opened on it.
    if (!view || view->width() <= 0 || view->height() <= 0)
        return QImage();
    QImage picture(view->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Without the window background: what the view does not paint stays white.
    view->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return picture;
}

std::optional<QString> SnapshotCapture::save(QWidget *view, const QString &folder, const QString &name, bool)
{
    // The name is checked before the view is rendered, so a refused name costs no capture.
    if (!Snapshot::isPlainName(name))
        return std::nullopt;
    return Snapshot::save_bitmapdata(capture(view), folder, name);
}

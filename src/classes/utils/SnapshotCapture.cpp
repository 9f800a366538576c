// The part of Snapshot that draws widgets; built into the UI library (see ORVALDA_UI_FILES_IN_CORE_FOLDERS).
#include "Snapshot.h"

#include <QPainter>
#include <QWidget>

QImage Snapshot::capture(QWidget *view)
{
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

std::optional<QString> Snapshot::save(QWidget *view, const QString &folder, const QString &name, bool)
{
    if (!isPlainName(name))
        return std::nullopt;
    return save_bitmapdata(capture(view), folder, name);
}

#include "Platform.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>

namespace {
Platform *g_override = nullptr;
}

Platform::~Platform() = default;

Platform &Platform::instance()
{
    static Platform desktop;
    return g_override ? *g_override : desktop;
}

void Platform::setInstance(Platform *platform)
{
    g_override = platform;
}

QString Platform::documentsFolder() const
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        docs = QDir::homePath();
    return QDir::cleanPath(docs);
}

QString Platform::dataFolder() const
{
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        data = QDir::home().filePath(QStringLiteral(".orvalda"));
    return QDir::cleanPath(data);
}

void Platform::share(const QImage &, const QString &, const QString &, const QString &, QPoint)
{
}

void Platform::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

#include "Platform.h"

#include "PlatformCamera.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>

namespace {
Platform *g_override = nullptr;
Platform *g_desktop = nullptr;
} // namespace

Platform::~Platform() = default;

Platform &Platform::instance()
{
    static Platform plain;
    if (g_override)
        return *g_override;
    return g_desktop ? *g_desktop : plain;
}

void Platform::setInstance(Platform *platform)
{
    g_override = platform;
}

void Platform::setDesktop(Platform *platform)
{
    g_desktop = platform;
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

void Platform::share(const QImage &, const QString &, const QString &, const QString &, QPoint) {}

void Platform::setUpShare(const QString &) {}

void Platform::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

std::unique_ptr<PlatformCamera> Platform::defaultCamera()
{
    return nullptr;
}

bool Platform::requestCameraAccess(const std::function<void(bool)> &answer, QString *)
{
    answer(true);
    return true;
}

void Platform::requestPictureLibraryAccess(const std::function<void(bool)> &answer)
{
    answer(false);
}

void Platform::browsePictureLibrary(const std::function<void(const PictureLibraryItem &)> &) {}

void Platform::openFileDialog(const QString &, const QString &, const QStringList &, const QString &,
                              const std::function<void(const QString &)> &)
{
}

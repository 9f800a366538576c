#include "Platform.h"

#include "PlatformCamera.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
Platform *g_override = nullptr;
Platform *g_desktop = nullptr;

QString mailTool()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID) && !defined(Q_OS_IOS)
    return QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
#else
    return QString();
#endif
}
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

bool Platform::canComposeMail() const
{
    return !mailTool().isEmpty();
}

// xdg-email attaches files, not bytes: the bytes go into a file of their own name in a folder of the
// temporary area, which stays there because the mail client reads it after we have returned.
void Platform::composeMail(const QString &subject, const QStringList &recipients, const QString &body, bool,
                           const MailAttachment &attachment)
{
    const QString tool = mailTool();
    if (tool.isEmpty())
        return;
    QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), subject};
    if (!body.isEmpty())
        args << QStringLiteral("--body") << body;
    const QString name = QFileInfo(attachment.fileName).fileName();
    if (!name.isEmpty()) {
        QDir folder(QDir::temp().filePath(QStringLiteral("orvalda-mail")));
        folder.mkpath(QStringLiteral("."));
        QSaveFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(attachment.data) != attachment.data.size() ||
            !file.commit()) {
            qWarning().noquote() << "e-mail attachment not written:" << file.errorString();
            return;
        }
        args << QStringLiteral("--attach") << file.fileName();
    }
    args << recipients;
    if (!QProcess::startDetached(tool, args))
        qWarning().noquote() << "cannot start" << tool;
}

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

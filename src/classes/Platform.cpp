/*
 * Answers the application's requests to the device with what Qt and the freedesktop tools offer
 * when there are no widgets, and serves as the fallback for richer platforms. Callers go through
 * instance(), which picks one of three objects. Mail and links are handed to outside programs by
 * runWatched(), which returns at once; a missing tool, a failed start or a bad exit ends in
 * reportFailure(), which logs it and calls the installed handler. Mail attachments may leave
 * private copies in the temporary folder, and removeMailCopies() clears them in a later run.
 */
#include "Platform.h"

#include "PlatformCamera.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// Both pointers are borrowed: whoever sets one must keep the object alive, or reset the pointer,
// for as long as instance() may be called.
Platform *g_override = nullptr;
Platform *g_desktop = nullptr;
Platform::FailureHandler g_failure;

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID) && !defined(Q_OS_IOS)
#define ORVALDA_XDG_TOOLS
#endif

// An empty result means there is no mail composer, which is how canComposeMail() and composeMail()
// read it. The search path is looked up on every call, so a tool installed while the application
// runs is found.
QString mailTool()
{
#ifdef ORVALDA_XDG_TOOLS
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
    // The override wins over the desktop platform, and the plain object answers when neither is
    // set. Clearing the override therefore brings back the desktop one without setting it again.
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
    // Qt returns an empty path when it cannot determine the location; the home folder then stands
    // in, so that freeSpace() still has a volume to ask about.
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

qint64 Platform::freeSpace() const
{
    // Qt gives -1 when the volume cannot be determined, so a negative result means unknown rather
    // than full.
    return QStorageInfo(documentsFolder()).bytesAvailable();
}

void Platform::share(const QImage &, const QString &, const QString &, const QString &, QPoint) {}

void Platform::setUpShare(const QString &) {}

bool Platform::canComposeMail() const
{
    return !mailTool().isEmpty();
}

namespace {
const QString MailCopyPrefix = QStringLiteral("orvalda-mail");

// A copy of the attachment's bytes under its own name in a fresh private folder; empty when it
// cannot be made, and then nothing of it is left.
QString privateCopy(const MailAttachment &attachment, const QString &name)
{
    // Qt replaces the six X's with random characters. The prefix and the dash before them are what
    // removeCopyFolder() and removeMailCopies() look for, so the three must change together.
    QTemporaryDir folder(QDir::temp().filePath(MailCopyPrefix + QStringLiteral("-XXXXXX")));
    if (!folder.isValid()) {
        qWarning().noquote() << "e-mail attachment: no private folder:" << folder.errorString();
        return QString();
    }
    // The folder is made by mkdtemp (0700); the file is created anew (no link is followed) as 0600.
    QFile file(folder.filePath(name));
    // NewOnly makes the open fail if the file already exists. A short write counts as a failure
    // too, and the flush brings out errors that buffering would hide until close.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(attachment.data) != attachment.data.size() || !file.flush()) {
        qWarning().noquote() << "e-mail attachment not written:" << file.errorString();
        return QString();
    }
    file.close();
    // Until this point each early return deletes the folder through the destructor of
    // QTemporaryDir. From here on the folder outlives this function and the caller answers for it.
    folder.setAutoRemove(false);
    return file.fileName();
}

// The file xdg-email is given: the source where it lies, or a private copy.
QString attachedFile(const MailAttachment &attachment, const QString &name)
{
    const QFileInfo source(attachment.sourceFile);
    // The source serves only if it already bears the wanted name, because the tool is given just a
    // path and no separate display name. A source "tmp1.pdf" wanted as "report.pdf" is therefore
    // copied.
    if (!attachment.sourceFile.isEmpty() && source.isFile() && source.isReadable() && source.fileName() == name)
        return source.absoluteFilePath();
    return privateCopy(attachment, name);
}

void removeCopyFolder(const QString &file)
{
    const QFileInfo info(file);
    // The name is checked before the recursive removal, so a path outside a copy folder deletes
    // nothing.
    if (info.dir().dirName().startsWith(MailCopyPrefix + QLatin1Char('-')))
        QDir(info.absolutePath()).removeRecursively();
}
} // namespace

void Platform::composeMail(const QString &subject, const QStringList &recipients, const QString &body, bool,
                           const MailAttachment &attachment)
{
    const QString tool = mailTool();
    if (tool.isEmpty()) {
        reportFailure(Outside::Mail);
        return;
    }
    QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), subject};
    if (!body.isEmpty())
        args << QStringLiteral("--body") << body;
    // Only the last path component is kept: "a/b/report.pdf" becomes "report.pdf", so the copy
    // lands directly in its private folder. With no name left, the message goes out without an
    // attachment.
    const QString name = QFileInfo(attachment.fileName).fileName();
    QString attached;
    if (!name.isEmpty()) {
        attached = attachedFile(attachment, name);
        if (attached.isEmpty()) {
            reportFailure(Outside::Mail);
            return;
        }
        args << QStringLiteral("--attach") << attached;
    }
    args << recipients;
    // No composer took a private copy: it goes at once.
    const bool isCopy = !attached.isEmpty() && attached != QFileInfo(attachment.sourceFile).absoluteFilePath();
    // The callback holds its values by copy, since it may run after this function has returned. It
    // covers a failed start only; once the tool has started, the copy stays for the mail client to
    // read.
    runWatched(tool, args, Outside::Mail, [attached, isCopy] {
        if (isCopy)
            removeCopyFolder(attached);
    });
}

void Platform::removeMailCopies()
{
    // Copies of the present run are not told from older ones, so this has to run before any
    // message is composed.
    const QDir temp = QDir::temp();
    // The copy folders, and the one shared folder where earlier versions put them.
    const QFileInfoList entries = temp.entryInfoList({MailCopyPrefix, MailCopyPrefix + QStringLiteral("-*")},
                                                     QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // isDir() follows links, so the link test is needed to keep a link to a folder from being
        // treated as a folder of ours.
        if (entry.isSymLink() || !entry.isDir())
            continue;
#ifdef Q_OS_UNIX
        if (entry.ownerId() != ::getuid())
            continue;
#endif
        if (!QDir(entry.absoluteFilePath()).removeRecursively())
            qWarning().noquote() << "e-mail copies not removed:" << entry.absoluteFilePath();
    }
}

void Platform::openUrl(const QUrl &url)
{
#ifdef ORVALDA_XDG_TOOLS
    // xdg-open is what Qt itself would start here, but Qt does not hear how it ends.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (tool.isEmpty()) {
        reportFailure(Outside::Link);
        return;
    }
    // The address travels as one argument with no shell in between, so characters such as "&" need
    // no quoting.
    runWatched(tool, {url.toString(QUrl::FullyEncoded)}, Outside::Link);
#else
    if (!QDesktopServices::openUrl(url))
        reportFailure(Outside::Link);
#endif
}

void Platform::setFailureHandler(FailureHandler handler)
{
    g_failure = std::move(handler);
}

void Platform::reportFailure(Outside what)
{
    qWarning().noquote() << (what == Outside::Mail ? "e-mail composer" : "browser") << "not available";
    if (g_failure)
        g_failure(what);
}

// The process belongs to the application, so that it outlives the caller; it goes once it has ended.
void Platform::runWatched(const QString &tool, const QStringList &args, Outside what,
                          const std::function<void()> &onFailedStart)
{
    auto *process = new QProcess(QCoreApplication::instance());
    // The tool's output goes straight to the application's own output channels, so nobody has to
    // read it here.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, what, onFailedStart](QProcess::ProcessError error) {
                         // A process that fails to start never emits finished(), so the report and
                         // the deletion happen here. A crash emits both signals and is left to the
                         // handler below; treating it here as well would report it twice.
                         if (error == QProcess::FailedToStart) {
                             if (onFailedStart)
                                 onFailedStart();
                             reportFailure(what);
                             process->deleteLater();
                         }
                     });
    QObject::connect(process, &QProcess::finished, process, [process, what](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            reportFailure(what);
        process->deleteLater();
    });
    // Started after both connections are made, so that an immediate failure is not missed.
    process->start(tool, args);
}

std::unique_ptr<PlatformCamera> Platform::defaultCamera()
{
    return nullptr;
}

bool Platform::requestCameraAccess(const std::function<void(bool)> &answer, QString *)
{
    // The answer arrives before this function returns, so callers must have their state ready
    // before asking.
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

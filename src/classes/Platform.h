#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class PlatformCamera;

// A picture chosen in the device's picture library: its bytes at once, or a fetch that delivers
// them later (exactly one of its two callbacks runs).
struct PictureLibraryItem
{
    using Loaded = std::function<void(const QByteArray &bytes)>;
    using Failed = std::function<void()>;

    std::optional<QByteArray> data;
    std::function<void(const Loaded &loaded, const Failed &failed)> fetch;
};

// The one file a message of the e-mail composer carries: its bytes, their MIME type and the name
// the file goes under; and, when the bytes are a file's, that file, which a composer that takes
// files attaches where it lies rather than from a copy.
struct MailAttachment
{
    QByteArray data;
    QString mimeType;
    QString fileName;
    QString sourceFile;
};

// What the application asks of the device: its folders, the storage permission, the share
// facility, the e-mail composer, the browser, the camera, the picture library and the file-open
// dialog. This class answers for a device without widgets; the UI library installs the desktop one
// (DesktopPlatform: file dialog, Qt Multimedia camera) with setDesktop(). Tests install a fake with
// setInstance() to see what was asked and to answer as the case needs.
class Platform
{
public:
    virtual ~Platform();

    static Platform &instance();
    // Replaces the platform for the rest of the run (not owned; nullptr restores the desktop one).
    static void setInstance(Platform *platform);
    // The platform that instance() gives when no other is set (not owned).
    static void setDesktop(Platform *platform);

    // The user's documents folder: root of the visible folder tree.
    virtual QString documentsFolder() const;
    // The application's private storage folder, which holds the database file. Created on request.
    virtual QString dataFolder() const;
    // Bytes free for the application on the volume of the documents folder.
    virtual qint64 freeSpace() const;

    virtual bool hasStoragePermission() const { return true; }
    // Asks for the storage permission; the answer arrives through the callback.
    virtual void requestStoragePermission(const std::function<void(bool granted)> &answer) { answer(true); }

    // The native share facility; a desktop has none.
    virtual bool canShare() const { return false; }
    virtual void share(const QImage &picture, const QString &fileName, const QString &subject, const QString &message,
                       QPoint popover);
    // Prepares the share facility (and its social-network part, where the device has one) with the
    // social network's application identifier. Called at start-up only when canShare(); raises
    // std::runtime_error with the device's message when the facility cannot be set up.
    virtual void setUpShare(const QString &socialAppId);

    // Whether text fields bring up a soft keyboard (a tablet); a desktop has a real one.
    virtual bool hasSoftKeyboard() const { return false; }

    // The device's e-mail composer: whether there is one, and a message opened in it for the coach to
    // complete and send (nothing is awaited). On a desktop the composer is the mail client that
    // xdg-email starts, where that tool is installed. It takes files: the attachment's source file
    // when it has a readable one of the attachment's name, otherwise a copy of the bytes in a folder
    // of its own in the temporary area, made fresh and readable by the user alone (0700, the file
    // 0600), since a shared computer's temporary area is open to everyone. The mail client reads the
    // copy after we have returned and never says when, so it stays until removeMailCopies().
    virtual bool canComposeMail() const;
    virtual void composeMail(const QString &subject, const QStringList &recipients, const QString &body, bool isHtml,
                             const MailAttachment &attachment);
    // Removes the copies that earlier messages left in the temporary area: this user's folders only,
    // never through a symbolic link. Start-up calls it.
    static void removeMailCopies();

    // Opens a web address in the device's browser; nothing is awaited.
    virtual void openUrl(const QUrl &url);

    // The composer and the browser are outside programs that report later, if at all: when one is
    // missing, cannot be started or ends in failure (xdg-email and xdg-open exit so without a mail
    // client or a browser), the handler hears which it was. The main window installs it to tell the
    // coach; without one the failure goes to the log.
    enum class Outside
    {
        Mail,
        Link
    };
    using FailureHandler = std::function<void(Outside what)>;
    static void setFailureHandler(FailureHandler handler);

    // Whether the device can drive a camera at all, and its default camera (null when it has none).
    virtual bool hasCameraSupport() const { return false; }
    virtual std::unique_ptr<PlatformCamera> defaultCamera();
    virtual bool cameraAccessGranted() const { return true; }
    // Asks for camera access; the answer arrives through the callback. False, with the device's text
    // in error, when the request cannot be made now (an earlier one is still unanswered).
    virtual bool requestCameraAccess(const std::function<void(bool granted)> &answer, QString *error);

    // The device's own picture library, where there is one (a desktop has none).
    virtual bool hasPictureLibrary() const { return false; }
    virtual bool pictureLibraryAccessGranted() const { return false; }
    virtual void requestPictureLibraryAccess(const std::function<void(bool granted)> &answer);
    // Opens the library's picker; a choice arrives through the callback, a cancel never does.
    virtual void browsePictureLibrary(const std::function<void(const PictureLibraryItem &item)> &chosen);

    // Opens a file-open dialog titled title, showing the files that match one of the patterns
    // ("*.jpg") under the description filterName, starting at startPath (a folder, or a file whose
    // folder is shown). Returns at once; the chosen file's path arrives through the callback, a
    // cancel never does. Without widgets there is no dialog.
    virtual void openFileDialog(const QString &title, const QString &filterName, const QStringList &patterns,
                                const QString &startPath, const std::function<void(const QString &file)> &chosen);

protected:
    static void reportFailure(Outside what);
    // Starts the tool and watches it until it ends; a tool that does not start or exits with an error
    // is reported as a failure of what.
    static void runWatched(const QString &tool, const QStringList &args, Outside what,
                           const std::function<void()> &onFailedStart = {});
};

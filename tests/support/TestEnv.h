#pragma once

#include "Platform.h"
#include "PlatformCamera.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

// A camera that shows the frame a test gives it and records what it was asked.
class FakeCamera : public PlatformCamera
{
    Q_OBJECT
public:
    void setCaptureMode(QSize size, int framesPerSecond) override;
    void start() override { started = true; }
    QImage frame() const override { return m_frame; }

    void showFrame(const QImage &frame);

    QSize mode;
    int framesPerSecond = 0;
    bool started = false;
    // When set, setCaptureMode refuses with this text.
    QString refuseMode;

private:
    QImage m_frame;
};

// A platform whose folders live in a temporary directory and whose device services record what
// was asked of them. Installing it also points the shared connection at a fresh database file.
class FakePlatform : public Platform
{
public:
    FakePlatform();
    ~FakePlatform() override;

    QString documentsFolder() const override;
    QString dataFolder() const override;
    qint64 freeSpace() const override { return freeBytes >= 0 ? freeBytes : Platform::freeSpace(); }

    bool hasStoragePermission() const override { return permission; }
    void requestStoragePermission(const std::function<void(bool)> &answer) override;

    bool canShare() const override { return shareAvailable; }
    void share(const QImage &picture, const QString &fileName, const QString &subject, const QString &message,
               QPoint popover) override;
    // Records the identifier; raises shareSetUpError when one is given.
    void setUpShare(const QString &socialAppId) override;
    void openUrl(const QUrl &url) override
    {
        openedUrls.append(url);
        if (realOutside)
            Platform::openUrl(url);
    }

    bool hasCameraSupport() const override { return cameraSupport; }
    std::unique_ptr<PlatformCamera> defaultCamera() override;
    bool cameraAccessGranted() const override { return cameraAccess; }
    bool requestCameraAccess(const std::function<void(bool)> &answer, QString *error) override;

    bool hasPictureLibrary() const override { return libraryOffered; }
    bool pictureLibraryAccessGranted() const override { return libraryAccess; }
    void requestPictureLibraryAccess(const std::function<void(bool)> &answer) override;
    void browsePictureLibrary(const std::function<void(const PictureLibraryItem &)> &chosen) override;

    struct FileDialogCall
    {
        QString title;
        QString filterName;
        QStringList patterns;
        QString startPath;
    };
    void openFileDialog(const QString &title, const QString &filterName, const QStringList &patterns,
                        const QString &startPath, const std::function<void(const QString &)> &chosen) override;
    // Answers the open dialog as the coach would: a file, or a cancel (nothing is called back).
    void chooseFile(const QString &path);
    void cancelFileDialog() { pendingFileDialog = nullptr; }

    bool canComposeMail() const override { return realOutside ? Platform::canComposeMail() : mailAvailable; }
    void composeMail(const QString &subject, const QStringList &recipients, const QString &body, bool isHtml,
                     const MailAttachment &attachment) override;

    QString root() const { return m_dir.path(); }

    bool permission = true;
    // The free space the device reports, when not negative; otherwise the real volume's.
    qint64 freeBytes = -1;
    // Answers given, in turn, to permission requests (true when the list runs out).
    QList<bool> permissionAnswers;
    int permissionRequests = 0;
    bool shareAvailable = false;
    QStringList sharedFiles;
    QStringList shareSetUps;
    QString shareSetUpError;
    QList<QUrl> openedUrls;
    // The browser and the mail composer of the desktop itself (the xdg tools on the PATH) are started.
    bool realOutside = false;

    bool cameraSupport = false;
    bool cameraPresent = true;
    bool cameraAccess = true;
    int cameraRequests = 0;
    // When set, a camera access request cannot be made and fails with this text.
    QString cameraRequestError;
    // Cameras handed out refuse their capture mode with this text, when set.
    QString cameraModeRefusal;
    // The answer to the last camera request, for the test to give.
    std::function<void(bool)> pendingCameraAnswer;
    // The last camera handed out.
    QPointer<FakeCamera> camera;

    bool libraryOffered = false;
    bool libraryAccess = false;
    int libraryRequests = 0;
    int libraryBrowses = 0;
    std::function<void(bool)> pendingLibraryAnswer;
    std::function<void(const PictureLibraryItem &)> pendingLibraryChoice;

    QList<FileDialogCall> fileDialogs;
    std::function<void(const QString &)> pendingFileDialog;

    struct MailCall
    {
        QString subject;
        QStringList recipients;
        QString body;
        bool isHtml = false;
        MailAttachment attachment;
    };
    bool mailAvailable = false;
    QList<MailCall> mails;

private:
    QTemporaryDir m_dir;
};

// Installs a FakePlatform for the lifetime of the object and closes the shared connection around it.
class TestEnv
{
public:
    TestEnv();
    ~TestEnv();
    TestEnv(const TestEnv &) = delete;
    TestEnv &operator=(const TestEnv &) = delete;

    FakePlatform &platform() { return m_platform; }
    QString documents() const { return m_platform.documentsFolder(); }
    QString data() const { return m_platform.dataFolder(); }

    // Path of a fixture under tests/data.
    static QString fixture(const QString &name);
    // The rows a query gives on the shared connection, each as its columns' texts joined by "|".
    static QStringList rows(const QString &sql);

    // Runs a write once for each statement it makes, failing that statement of the shared connection:
    // the first run fails the first statement, the next the second, and so on until a run goes
    // through. `attempt` runs with the failure set; with it cleared, `wentThrough` says whether the
    // run got through, and after a run that did not, `afterFailure` checks what it must have left.
    // Gives the number of the run that went through, or 0 when a check failed or no run did.
    static int failEachStatement(const std::function<void()> &attempt, const std::function<bool()> &wentThrough,
                                 const std::function<void()> &afterFailure, int limit = 1000);

private:
    FakePlatform m_platform;
};

// The PATH holds only a folder of stand-ins for outside tools, each a script that exits with the given
// code; a tool not named is missing. The PATH comes back at the end.
class StandInTools
{
public:
    explicit StandInTools(const QMap<QString, int> &exitCodes);
    ~StandInTools();
    StandInTools(const StandInTools &) = delete;
    StandInTools &operator=(const StandInTools &) = delete;

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

/*
 * Stands in for the device during a test: calls are recorded in public fields, and callbacks are
 * either answered at once or kept until the test answers them. TestEnv puts the fake platform in
 * place for as long as it lives, and StandInTools does the same for the PATH. Failures of the
 * database are injected through the shared connection.
 */
#include "TestEnv.h"

#include "App.h"
#include "Database.h"
#include "Statement.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <stdexcept>

FakePlatform::FakePlatform()
{
    // Only Documents is made here; the data folder is left to the code or test that needs it.
    QDir(m_dir.path()).mkpath(QStringLiteral("Documents"));
}

FakePlatform::~FakePlatform() = default;

QString FakePlatform::documentsFolder() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("Documents"));
}

QString FakePlatform::dataFolder() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("data"));
}

void FakePlatform::requestStoragePermission(const std::function<void(bool)> &answer)
{
    ++permissionRequests;
    // With {false, true} the first request is refused and the second granted; later ones are
    // granted too.
    const bool granted = permissionAnswers.isEmpty() ? true : permissionAnswers.takeFirst();
    // Set before the callback, which may ask for the permission again.
    permission = granted;
    answer(granted);
}

void FakePlatform::setUpShare(const QString &socialAppId)
{
    // Recorded before the throw, so a failed set-up is counted too.
    shareSetUps.append(socialAppId);
    if (!shareSetUpError.isEmpty())
        throw std::runtime_error(shareSetUpError.toStdString());
}

void FakePlatform::share(const QImage &, const QString &fileName, const QString &, const QString &, QPoint)
{
    sharedFiles.append(fileName);
}

void FakeCamera::setCaptureMode(QSize size, int rate)
{
    // A refusal leaves the earlier size and rate as they were.
    if (!refuseMode.isEmpty())
        throw std::runtime_error(refuseMode.toStdString());
    mode = size;
    framesPerSecond = rate;
}

void FakeCamera::showFrame(const QImage &frame)
{
    m_frame = frame;
    emit frameChanged();
}

std::unique_ptr<PlatformCamera> FakePlatform::defaultCamera()
{
    if (!cameraPresent)
        return nullptr;
    auto made = std::make_unique<FakeCamera>();
    made->refuseMode = cameraModeRefusal;
    // The caller owns the camera; the QPointer turns null once it is destroyed.
    camera = made.get();
    return made;
}

bool FakePlatform::requestCameraAccess(const std::function<void(bool)> &answer, QString *error)
{
    ++cameraRequests;
    // A request that cannot be made is still counted, but its callback is not kept.
    if (!cameraRequestError.isEmpty()) {
        if (error)
            *error = cameraRequestError;
        return false;
    }
    pendingCameraAnswer = answer;
    return true;
}

void FakePlatform::requestPictureLibraryAccess(const std::function<void(bool)> &answer)
{
    ++libraryRequests;
    pendingLibraryAnswer = answer;
}

void FakePlatform::browsePictureLibrary(const std::function<void(const PictureLibraryItem &)> &chosen)
{
    ++libraryBrowses;
    pendingLibraryChoice = chosen;
}

void FakePlatform::openFileDialog(const QString &title, const QString &filterName, const QStringList &patterns,
                                  const QString &startPath, const std::function<void(const QString &)> &chosen)
{
    fileDialogs.append({title, filterName, patterns, startPath});
    pendingFileDialog = chosen;
}

void FakePlatform::chooseFile(const QString &path)
{
    // Taken out before the call, because the callback may open another dialog and store a new one.
    const auto chosen = std::move(pendingFileDialog);
    pendingFileDialog = nullptr;
    if (chosen)
        chosen(path);
}

void FakePlatform::composeMail(const QString &subject, const QStringList &recipients, const QString &body, bool isHtml,
                               const MailAttachment &attachment)
{
    mails.append({subject, recipients, body, isHtml, attachment});
    if (realOutside)
        Platform::composeMail(subject, recipients, body, isHtml, attachment);
}

TestEnv::TestEnv()
{
    App::resetDbFile();
    Platform::setInstance(&m_platform);
}

TestEnv::~TestEnv()
{
    // Runs before m_platform is destroyed, so the database is let go before its directory is
    // removed.
    App::resetDbFile();
    Platform::setInstance(nullptr);
}

QString TestEnv::fixture(const QString &name)
{
    return QDir(QStringLiteral(ORVALDA_TEST_DATA)).filePath(name);
}

QStringList TestEnv::rows(const QString &sql)
{
    QStringList out;
    Statement st = App::getConnection().prepare(sql);
    while (st.step()) {
        QStringList cells;
        for (int c = 0; c < st.columnCount(); ++c)
            cells << st.text(c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

StandInTools::StandInTools(const QMap<QString, int> &exitCodes) : m_path(qgetenv("PATH"))
{
    for (auto it = exitCodes.begin(); it != exitCodes.end(); ++it) {
        QFile tool(m_dir.filePath(it.key()));
        if (!tool.open(QIODevice::WriteOnly))
            qFatal("stand-in not written");
        // A code of 3 gives a script that says "exit 3". The shell is named by its full path, so
        // it is found without the PATH.
        tool.write("#!/bin/sh\nexit " + QByteArray::number(it.value()) + "\n");
        tool.close();
        tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    qputenv("PATH", m_dir.path().toLocal8Bit());
}

StandInTools::~StandInTools()
{
    qputenv("PATH", m_path);
}

int TestEnv::failEachStatement(const std::function<void()> &attempt, const std::function<bool()> &wentThrough,
                               const std::function<void()> &afterFailure, int limit)
{
    // A write of three statements fails in runs 1 to 3 and goes through in run 4, so 4 is
    // returned.
    for (int n = 1; n <= limit; ++n) {
        App::getConnection().failAfterStatements(n);
        attempt();
        // Cleared first, so that queries made by the checks do not fail.
        App::getConnection().failAfterStatements(0);
        if (wentThrough())
            return n;
        afterFailure();
        // A failed QVERIFY only leaves the callback, so the loop has to ask whether the test has
        // failed.
        if (QTest::currentTestFailed())
            return 0;
    }
    QTest::qFail("the write never went through", __FILE__, __LINE__);
    return 0;
}

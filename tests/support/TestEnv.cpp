#include "TestEnv.h"

#include "App.h"

#include <QDir>

FakePlatform::FakePlatform()
{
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
    const bool granted = permissionAnswers.isEmpty() ? true : permissionAnswers.takeFirst();
    permission = granted;
    answer(granted);
}

void FakePlatform::share(const QImage &, const QString &fileName, const QString &, const QString &, QPoint)
{
    sharedFiles.append(fileName);
}

TestEnv::TestEnv()
{
    App::resetDbFile();
    Platform::setInstance(&m_platform);
}

TestEnv::~TestEnv()
{
    App::resetDbFile();
    Platform::setInstance(nullptr);
}

QString TestEnv::fixture(const QString &name)
{
    return QDir(QStringLiteral(ORVALDA_TEST_DATA)).filePath(name);
}

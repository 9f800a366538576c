#pragma once

#include "Platform.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A platform whose folders live in a temporary directory and whose device services record what
// was asked of them. Installing it also points the shared connection at a fresh database file.
class FakePlatform : public Platform
{
public:
    FakePlatform();
    ~FakePlatform() override;

    QString documentsFolder() const override;
    QString dataFolder() const override;

    bool hasStoragePermission() const override { return permission; }
    void requestStoragePermission(const std::function<void(bool)> &answer) override;

    bool canShare() const override { return shareAvailable; }
    void share(const QImage &picture, const QString &fileName, const QString &subject, const QString &message,
               QPoint popover) override;
    void openUrl(const QUrl &url) override { openedUrls.append(url); }

    QString root() const { return m_dir.path(); }

    bool permission = true;
    // Answers given, in turn, to permission requests (true when the list runs out).
    QList<bool> permissionAnswers;
    int permissionRequests = 0;
    bool shareAvailable = false;
    QStringList sharedFiles;
    QList<QUrl> openedUrls;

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

private:
    FakePlatform m_platform;
};

#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

// The desktop's e-mail composer: xdg-email, found on the PATH, started with the subject and the
// attachment: the backup where it lies, or a copy in a private folder of the temporary area. A
// stand-in xdg-email records what it was given; the temporary area is the test's own.
class TestPlatform : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_bin;
    QByteArray m_path;
    QByteArray m_tmp;
    std::unique_ptr<QTemporaryDir> m_temp;

    QString record() const { return QDir(m_bin.path()).filePath(QStringLiteral("argomenti.txt")); }

    static int mode(const QString &path)
    {
        struct stat st
        {
        };
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }

    // Composes one message and gives the arguments the stand-in was started with.
    QStringList compose(const MailAttachment &attachment)
    {
        QFile::remove(record());
        Platform desktop;
        if (!desktop.canComposeMail())
            return {};
        desktop.composeMail(QStringLiteral("Orvalda Database Backup"), {}, QString(), false, attachment);
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(record()); }, 10000))
            return {};
        QFile f(record());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static QString attached(const QStringList &args)
    {
        const int attach = args.indexOf(QStringLiteral("--attach"));
        return attach >= 0 ? args.value(attach + 1) : QString();
    }

    QString temp() const { return m_temp->path(); }
    // A folder template away from the temporary area the test watches.
    QString outside(const QString &name) const { return QDir(m_bin.path()).filePath(name + QStringLiteral("-XXXXXX")); }

private slots:
    void initTestCase()
    {
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
        QSKIP("the desktop composer is xdg-email");
#endif
        m_path = qgetenv("PATH");
        m_tmp = qgetenv("TMPDIR");
        QFile tool(QDir(m_bin.path()).filePath(QStringLiteral("xdg-email")));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\"\n"
                   "mv \"$0.tmp\" \"$(dirname \"$0\")/argomenti.txt\"\n");
        tool.close();
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        qputenv("TMPDIR", QFile::encodeName(m_temp->path()));
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
    }

    void cleanup()
    {
        qputenv("PATH", m_path);
        if (m_tmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmp);
        m_temp.reset();
    }

    void noToolMeansNoComposer()
    {
        qputenv("PATH", QFile::encodeName(QDir(m_bin.path()).filePath(QStringLiteral("vuota"))));
        QVERIFY(!Platform().canComposeMail());
    }

    // Bytes alone go into a fresh folder of the user's own, under the attachment's name only.
    void copyIsPrivate()
    {
        const QByteArray data("SQLite format 3\0 e il resto", 27);
        const QStringList args =
            compose({data, QStringLiteral("application/vnd.sqlite3"), QStringLiteral("../2016.03.05.db"), QString()});
        const int subject = args.indexOf(QStringLiteral("--subject"));
        QVERIFY(subject >= 0);
        QCOMPARE(args.value(subject + 1), QStringLiteral("Orvalda Database Backup"));
        QVERIFY(!args.contains(QStringLiteral("--body")));
        QCOMPARE(args.last(), attached(args)); // no recipient

        const QFileInfo file(attached(args));
        QCOMPARE(file.fileName(), QStringLiteral("2016.03.05.db"));
        QCOMPARE(QFileInfo(file.absolutePath()).absolutePath(), QFileInfo(temp()).absoluteFilePath());
        QCOMPARE(mode(file.absolutePath()), 0700);
        QCOMPARE(mode(file.absoluteFilePath()), 0600);
        QFile sent(file.absoluteFilePath());
        QVERIFY(sent.open(QIODevice::ReadOnly));
        QCOMPARE(sent.readAll(), data);

        // A second message gets a folder of its own.
        const QString second = attached(
            compose({data, QStringLiteral("application/vnd.sqlite3"), QStringLiteral("2016.03.05.db"), QString()}));
        QVERIFY(!second.isEmpty());
        QVERIFY(QFileInfo(second).absolutePath() != file.absolutePath());
    }

    // A backup the composer can read is attached where it lies: nothing is copied anywhere.
    void readableBackupIsAttachedInPlace()
    {
        QTemporaryDir backups(outside(QStringLiteral("backup")));
        const QString backup = QDir(backups.path()).filePath(QStringLiteral("2016.03.05_backup_orvalda.db"));
        QFile f(backup);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3");
        f.close();
        const QStringList args = compose({QByteArray("SQLite format 3"), QStringLiteral("application/vnd.sqlite3"),
                                          QStringLiteral("2016.03.05_backup_orvalda.db"), backup});
        QCOMPARE(attached(args), backup);
        QCOMPARE(QDir(temp()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // Links planted in the temporary area, where earlier versions put the copies, lead nowhere.
    void plantedLinksAreNotFollowed()
    {
        QTemporaryDir victim(outside(QStringLiteral("vittima")));
        QVERIFY(QFile::link(victim.path(), QDir(temp()).filePath(QStringLiteral("orvalda-mail"))));
        QVERIFY(QFile::link(QDir(victim.path()).filePath(QStringLiteral("2016.03.05.db")),
                            QDir(temp()).filePath(QStringLiteral("2016.03.05.db"))));
        const QString file = attached(compose({QByteArray("dati"), QStringLiteral("application/vnd.sqlite3"),
                                               QStringLiteral("2016.03.05.db"), QString()}));
        QVERIFY(!file.isEmpty());
        QVERIFY(!QFileInfo(QFileInfo(file).absolutePath()).isSymLink());
        QCOMPARE(QFileInfo(file).canonicalFilePath(), QFileInfo(file).absoluteFilePath());
        QCOMPARE(QDir(victim.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

        // The next start removes the copies and the old shared folder, never what a link points to.
        QVERIFY(QDir(temp()).mkpath(QStringLiteral("orvalda-mail-vecchia/sotto")));
        QFile keep(QDir(victim.path()).filePath(QStringLiteral("da tenere.db")));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        QVERIFY(QFile::link(victim.path(), QDir(temp()).filePath(QStringLiteral("orvalda-mail-link"))));
        Platform::removeMailCopies();
        QVERIFY(!QFileInfo::exists(QFileInfo(file).absolutePath()));
        QVERIFY(!QFileInfo::exists(QDir(temp()).filePath(QStringLiteral("orvalda-mail-vecchia"))));
        QVERIFY(keep.exists());
        QVERIFY(QFileInfo(QDir(temp()).filePath(QStringLiteral("orvalda-mail-link"))).isSymLink());
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"

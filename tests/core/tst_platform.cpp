#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The desktop's e-mail composer: xdg-email, found on the PATH, started with the subject and the
// attachment written to a file of its own name. A stand-in xdg-email records what it was given.
class TestPlatform : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_bin;
    QByteArray m_path;

    QString record() const { return QDir(m_bin.path()).filePath(QStringLiteral("argomenti.txt")); }

private slots:
    void initTestCase()
    {
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
        QSKIP("the desktop composer is xdg-email");
#endif
        m_path = qgetenv("PATH");
        QFile tool(QDir(m_bin.path()).filePath(QStringLiteral("xdg-email")));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\"\n"
                   "mv \"$0.tmp\" \"$(dirname \"$0\")/argomenti.txt\"\n");
        tool.close();
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void cleanup()
    {
        qputenv("PATH", m_path);
    }

    void noToolMeansNoComposer()
    {
        qputenv("PATH", QFile::encodeName(QDir(m_bin.path()).filePath(QStringLiteral("vuota"))));
        QVERIFY(!Platform().canComposeMail());
    }

    void composerGetsSubjectAndAttachment()
    {
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
        Platform desktop;
        QVERIFY(desktop.canComposeMail());
        const QByteArray data("SQLite format 3\0 e il resto", 27);
        desktop.composeMail(QStringLiteral("Orvalda Database Backup"), {}, QString(), false,
                            {data, QStringLiteral("application/vnd.sqlite3"), QStringLiteral("../2016.03.05.db")});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record()), 10000);
        QFile f(record());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList args = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const int subject = args.indexOf(QStringLiteral("--subject"));
        QVERIFY(subject >= 0);
        QCOMPARE(args.value(subject + 1), QStringLiteral("Orvalda Database Backup"));
        QVERIFY(!args.contains(QStringLiteral("--body")));
        const int attach = args.indexOf(QStringLiteral("--attach"));
        QVERIFY(attach >= 0);
        // The attachment keeps its own name, and only its name: it cannot be written elsewhere.
        const QFileInfo attached(args.value(attach + 1));
        QCOMPARE(attached.fileName(), QStringLiteral("2016.03.05.db"));
        QFile sent(attached.absoluteFilePath());
        QVERIFY(sent.open(QIODevice::ReadOnly));
        QCOMPARE(sent.readAll(), data);
        QCOMPARE(args.size(), attach + 2); // no recipient
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"

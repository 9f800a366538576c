/*
 * Checks backups and restores of the database file mainly by comparing raw bytes and folder
 * listings from before and after. Tests that work on real files set up a TestEnv first, and most
 * then build a live database before calling DbBackup or RestoreCopy. Broken copies are provoked
 * through DbBackup::failCopyAfterBytes(), a limit that outlives the call and is lifted again in
 * cleanup(). A restore runs in the order construction, verify(), install(), and the tests stop at
 * different steps to see what stays in the data folder.
 */
#include "App.h"
#include "Database.h"
#include "DbError.h"
#include "Statement.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "utils/DbBackup.h"
#include "utils/RestoreCopy.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

// The database file's copies: the typed backup name that must stay in its folder, the backup that
// never leaves half a file, and the restore copy that touches nothing until it is installed.
class TestDbBackup : public QObject
{
    Q_OBJECT

private:
    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void write(const QString &path, const QByteArray &data)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    // A live database with some rows, so a copy has more than one page to carry.
    static void makeLiveDatabase()
    {
        // 200 values of 300 characters make 60,000 characters, far beyond the 5000 and 1000 bytes
        // at which the tests break a copy off.
        QCOMPARE(Version::prepareDatabase(), 0);
        for (int i = 0; i < 200; ++i)
            DaoConfig::set_config(QStringLiteral("chiave_%1").arg(i), QString(300, QLatin1Char('x')));
        DaoConfig::set_config(QStringLiteral("nomemister"), QStringLiteral("Mario"));
        // Closed so that callers can read or copy the file itself while this connection does not
        // hold it.
        App::closeConnection();
    }

    // Every entry under the folder, hidden ones included, as paths relative to it.
    static QStringList everything(const QString &folder)
    {
        QStringList out;
        const QDir dir(folder);
        // Hidden and System bring in dot files and broken links, so a leftover under an odd name
        // is seen too. Only the folder's own level is read: a subfolder counts as one name. QDir
        // sorts by name by default, so equal contents give equal lists.
        const QFileInfoList entries =
            dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries)
            out << entry.fileName();
        return out;
    }

private slots:
    // Qt Test calls this after each test function and each data row, failed ones included. Without
    // it, a limit set by one test would break the copies of the next.
    void cleanup() { DbBackup::failCopyAfterBytes(-1); }

    void defaultNameIsTheDateThenTheSuffix()
    {
        QCOMPARE(DbBackup::defaultName(QDateTime(QDate(2016, 3, 5), QTime(23, 59))),
                 QStringLiteral("2016.03.05_backup_orvalda"));
    }

    void typedNameStaysInItsFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("default name") << "2016.03.05_backup_orvalda" << true;
        QTest::newRow("blanks and accents") << "prima della società" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent folder") << "../fuori" << false;
        QTest::newRow("two points alone") << ".." << false;
        QTest::newRow("subfolder") << "sotto/backup" << false;
        QTest::newRow("absolute") << "/etc/orvalda" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("hidden file") << ".nascosto" << false;
        QTest::newRow("only blanks") << "   " << false;
        QTest::newRow("line break") << "copia\nbis" << false;
        QTest::newRow("tab") << "copia\tbis" << false;
        // The explicit length carries the text past the NUL: five letters, the NUL, three letters
        // and the literal's closing NUL make 10.
        QTest::newRow("NUL") << QString::fromLatin1("copia\0bis", 10) << false;
        QTest::newRow("blanks around a name") << " copia " << true;
    }

    void typedNameStaysInItsFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(DbBackup::isValidName(name), valid);
        if (valid) {
            // The folder need not exist, since only paths are compared; cleaning keeps a doubled
            // separator from making equal paths differ.
            const QString folder = QDir::cleanPath(QDir::tempPath() + QStringLiteral("/cartella"));
            const QFileInfo target(DbBackup::target(folder, name));
            QCOMPARE(target.absolutePath(), folder);
            QCOMPARE(target.fileName(), name + QStringLiteral(".db"));
        }
    }

    void backupIsAByteCopyAndTheConnectionComesBack()
    {
        TestEnv env;
        makeLiveDatabase();
        App::getConnection(); // open, as during a run
        const QString target = QDir(env.documents()).filePath(QStringLiteral("copia.db"));
        DbBackup::backup(target);
        QCOMPARE(bytes(target), bytes(App::getDbFile()));
        Database copy;
        copy.open(target, Database::OpenMode::ReadOnly);
        // Given a database, get_config() reads the copy; without one it goes through the
        // application's connection, which must work again after backup().
        QCOMPARE(DaoConfig::get_config(QStringLiteral("nomemister"), &copy), QStringLiteral("Mario"));
        QCOMPARE(DaoConfig::get_config(QStringLiteral("nomemister")), QStringLiteral("Mario"));
    }

    // A copy that breaks off half way leaves the target as it was and no stray file beside it.
    void failedBackupLeavesNoHalfFile_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("new name") << false;
        QTest::newRow("replacing an older backup") << true;
    }

    void failedBackupLeavesNoHalfFile()
    {
        QFETCH(bool, targetExists);
        TestEnv env;
        makeLiveDatabase();
        const QString folder = env.documents();
        const QString target = QDir(folder).filePath(QStringLiteral("copia.db"));
        if (targetExists)
            write(target, "vecchio backup");
        // Taken after the older backup is written. In the other row copia.db is not in the list,
        // so a half-written target would show up as an extra name.
        const QStringList before = everything(folder);

        DbBackup::failCopyAfterBytes(5000);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, DbBackup::backup(target));

        QCOMPARE(everything(folder), before);
        if (targetExists)
            QCOMPARE(bytes(target), QByteArray("vecchio backup"));
    }

    void backupOfAMissingDatabaseIsAnError()
    {
        TestEnv env;
        const QString target = QDir(env.documents()).filePath(QStringLiteral("copia.db"));
        // No database was prepared in this TestEnv, so there is no source to read, and not even an
        // empty target may appear.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, DbBackup::backup(target));
        QVERIFY(!QFileInfo::exists(target));
    }

    // The copy lies next to the live file and goes with the object, unless it was installed.
    void restoreCopyIsRemovedUnlessInstalled()
    {
        TestEnv env;
        makeLiveDatabase();
        const QString chosen = QDir(env.documents()).filePath(QStringLiteral("scelto.db"));
        QVERIFY(QFile::copy(App::getDbFile(), chosen));
        // From here the files differ, Luigi in the live one and Mario in the chosen one, so the
        // last check can tell which is in use.
        DaoConfig::set_config(QStringLiteral("nomemister"), QStringLiteral("Luigi"));
        App::closeConnection();
        const QByteArray live = bytes(App::getDbFile());
        const QStringList dataBefore = everything(env.data());
        {
            // This round ends without install(): the destructor removes the copy at the end of the
            // block, and the live file must be untouched.
            RestoreCopy copy(chosen);
            QCOMPARE(QFileInfo(copy.path()).absolutePath(), QFileInfo(App::getDbFile()).absolutePath());
            copy.verify();
        }
        QCOMPARE(everything(env.data()), dataBefore);
        QCOMPARE(bytes(App::getDbFile()), live);

        const QByteArray chosenBytes = bytes(chosen);
        {
            RestoreCopy copy(chosen);
            copy.verify();
            // The destructor still runs after install() and must not remove what has become the
            // live database.
            copy.install();
        }
        QCOMPARE(everything(env.data()), dataBefore);
        QCOMPARE(bytes(App::getDbFile()), chosenBytes);
        QCOMPARE(bytes(chosen), chosenBytes);
        QCOMPARE(DaoConfig::get_config(QStringLiteral("nomemister")), QStringLiteral("Mario"));
    }

    // Whatever does not begin as a SQLite file is refused before a byte of it is copied.
    void notADatabaseIsRefusedBeforeAnyCopy_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("size");
        // An empty head with a size only stretches the file, so no 100 MB are held in memory; a
        // size of 0 leaves the head as written.
        QTest::newRow("100 MB of zeros") << QByteArray() << qint64(100) * 1024 * 1024;
        QTest::newRow("text") << QByteArray("Questo file non è un database\n") << qint64(0);
        QTest::newRow("magic text only") << QByteArray("SQLite format 3\0", 16) << qint64(0);
        // The two bytes after the magic text are the page size in big-endian order: 03 e8 is 1000,
        // while SQLite takes only powers of two from 512 up.
        QTest::newRow("bad page size") << QByteArray("SQLite format 3\0\x03\xe8\x01\x01\x00\x40\x20\x20", 24)
                                       << qint64(4096);
        QTest::newRow("empty") << QByteArray() << qint64(0);
    }

    void notADatabaseIsRefusedBeforeAnyCopy()
    {
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        TestEnv env;
        QCOMPARE(Version::prepareDatabase(), 0);
        App::closeConnection();
        const QString chosen = QDir(env.documents()).filePath(QStringLiteral("scelto.db"));
        {
            QFile f(chosen);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(head);
            if (size > head.size())
                QVERIFY(f.resize(size));
        }
        QVERIFY(!RestoreCopy::hasSqliteHeader(chosen));
        const QStringList dataBefore = everything(env.data());
        // A copy begun would fail with the injected error, not with the refusal.
        DbBackup::failCopyAfterBytes(0);
        // The refusal has to come from the constructor. The pointer then stays null, so the
        // listing below shows what the constructor itself left behind.
        std::unique_ptr<RestoreCopy> copy;
        QVERIFY_THROWS_EXCEPTION(DbError, copy = std::make_unique<RestoreCopy>(chosen));
        QCOMPARE(everything(env.data()), dataBefore);
    }

    // A copy is whole only when it holds every table and column of its own version's schema.
    void incompleteSchemaIsRefused_data()
    {
        QTest::addColumn<int>("version");
        // Empty for an intact schema, the marker "only config", or an SQL statement run on the
        // finished schema.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("whole");
        QTest::newRow("current, as created") << 8 << QString() << true;
        QTest::newRow("only config at version 8") << 8 << QStringLiteral("only config") << false;
        QTest::newRow("version 8 without test") << 8 << QStringLiteral("DROP TABLE test") << false;
        QTest::newRow("version 8 without a column")
            << 8 << QStringLiteral("ALTER TABLE giocatore DROP COLUMN valutazione_free") << false;
        // Extra tables do no harm, as the check asks for what the version needs and not for an
        // exact match. Version 3 on the schema of 8 passes likewise.
        QTest::newRow("version 8 with a table of its own") << 8 << QStringLiteral("CREATE TABLE altro (x)") << true;
        QTest::newRow("version 3 stored, schema of 8") << 3 << QString() << true;
        QTest::newRow("version 3 without partita") << 3 << QStringLiteral("DROP TABLE partita") << false;
        QTest::newRow("newer version is the version check's") << 9 << QString() << true;
        QTest::newRow("negative version") << -1 << QString() << false;
    }

    void incompleteSchemaIsRefused()
    {
        QFETCH(int, version);
        QFETCH(QString, damage);
        QFETCH(bool, whole);
        TestEnv env;
        QCOMPARE(Version::prepareDatabase(), 0);
        App::closeConnection();
        const QString chosen = QDir(env.documents()).filePath(QStringLiteral("scelto.db"));
        {
            Database db;
            db.open(chosen);
            if (damage == QLatin1String("only config")) {
                db.exec(QStringLiteral("CREATE TABLE config (key VARCHAR(63) PRIMARY KEY, value VARCHAR(63))"));
            } else {
                Database live;
                live.open(App::getDbFile(), Database::OpenMode::ReadOnly);
                // Names beginning with sqlite are left out because SQLite reserves them and
                // refuses to create such tables. The statement is declared after its database, so
                // it is destroyed first.
                Statement schema = live.prepare(
                    QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
                while (schema.step())
                    db.exec(schema.text(0));
                if (!damage.isEmpty())
                    db.exec(damage);
            }
            // Comes last because it needs the config table, which both branches have created by
            // now.
            DaoConfig::set_config(QStringLiteral("db_version"), QString::number(version), &db);
        }
        // Construction must succeed in all the rows, damaged ones too; the missing tables and
        // columns are for verify() to find.
        RestoreCopy copy(chosen);
        if (whole)
            copy.verify();
        else
            QVERIFY_THROWS_EXCEPTION(DbError, copy.verify());
    }

    void restoreCopyOfAFailedReadLeavesNothing()
    {
        TestEnv env;
        makeLiveDatabase();
        const QString chosen = QDir(env.documents()).filePath(QStringLiteral("scelto.db"));
        QVERIFY(QFile::copy(App::getDbFile(), chosen));
        const QStringList dataBefore = everything(env.data());
        // The header is sound, so copying begins and stops after 1000 bytes. The constructor has
        // to clear away the partial file itself, as an object that was never completed gets no
        // destructor call.
        DbBackup::failCopyAfterBytes(1000);
        std::unique_ptr<RestoreCopy> copy;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, copy = std::make_unique<RestoreCopy>(chosen));
        QCOMPARE(everything(env.data()), dataBefore);
    }
};

QTEST_GUILESS_MAIN(TestDbBackup)
#include "tst_dbbackup.moc"

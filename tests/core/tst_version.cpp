/*
 * The tests drive the version code from outside: SQL fixtures are run into a database file in a
 * temporary directory, one step is called on it, and the file is read back as text rows or raw
 * bytes. A TestEnv comes first in each test, because it decides where App looks for the shared
 * database. Some calls work on that shared connection and others on a path given to them, and
 * several tests check that the second kind never creates the shared file. Where bytes are
 * compared, the connection that wrote them is gone first. The failure loops move an injected error
 * forward one statement at a time until a run succeeds.
 */
#include "App.h"
#include "Database.h"
#include "DbError.h"
#include "SqlDate.h"
#include "Statement.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Schema creation, the migration steps and the version check, on small SQL fixtures of older
// databases. Schemas are compared with a dump of every table's columns, foreign keys and
// AUTOINCREMENT keys (tests/data/schema_dump.sql, the same text the sqlite3 shell reads).
class TestVersion : public QObject
{
    Q_OBJECT

private:
    // Stops the whole run when the file cannot be opened, so callers never have to tell a missing
    // fixture from an empty one.
    static QString readFixture(const QString &name)
    {
        QFile f(TestEnv::fixture(name));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("missing fixture %s", qPrintable(name));
        return QString::fromUtf8(f.readAll());
    }

    // A database file made of the given fixtures, run in order.
    static QString buildDb(const QString &path, const QStringList &fixtures)
    {
        // The connection is local and is destroyed on return, so the caller can read or migrate
        // the file without this one in the way.
        Database db;
        db.open(path);
        // Later fixtures build on earlier ones: {"db_v8.sql", "db_v9.sql"} runs the second script
        // on the tables the first one made.
        for (const QString &name : fixtures)
            db.exec(readFixture(name));
        return path;
    }

    // A file that cannot be opened gives an empty array, the same as an empty file, so a test that
    // cares about the difference must also check existence.
    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Rows of a query as "a|b|c", NULL as the empty text (as the sqlite3 shell lists them).
    static QStringList rows(Database &db, const QString &sql)
    {
        QStringList out;
        Statement st = db.prepare(sql);
        while (st.step()) {
            QStringList fields;
            // NULL and an empty text look alike here. Six columns of which the last three are NULL
            // give "1|Neri|1|||"; a query that must tell them apart asks for IS NULL as a column
            // of its own.
            for (int c = 0; c < st.columnCount(); ++c)
                fields << (st.isNull(c) ? QString() : st.text(c));
            out << fields.join(QLatin1Char('|'));
        }
        return out;
    }

    // Opens a read-only connection of its own, so looking at the file cannot change it and only
    // committed data is seen.
    static QStringList rows(const QString &path, const QString &sql)
    {
        Database db;
        db.open(path, Database::OpenMode::ReadOnly);
        return rows(db, sql);
    }

    static QStringList dump(const QString &path)
    {
        QStringList out;
        // The script is cut at every semicolon, so it must not hold one inside a literal or a
        // comment. The blank piece after the last semicolon is skipped, and the results follow the
        // order of the queries.
        for (const QString &sql : readFixture(QStringLiteral("schema_dump.sql")).split(QLatin1Char(';'))) {
            if (!sql.trimmed().isEmpty())
                out << rows(path, sql);
        }
        return out;
    }

    static QStringList golden()
    {
        // Dropping empty parts removes the piece after the final newline, which would otherwise
        // count as one more expected row.
        return readFixture(QStringLiteral("schema_v8.golden")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Hands the DAO a read-only connection to the given file, so the value comes from that file
    // and not from the shared database.
    static QString config(const QString &path, const QString &key)
    {
        Database db;
        db.open(path, Database::OpenMode::ReadOnly);
        return DaoConfig::get_config(key, &db);
    }

private slots:
    void initDBCreatesVersion0()
    {
        TestEnv env;
        QVERIFY(Version::initDB());
        const QString file = App::getDbFile();
        // The shared connection is closed before the helpers open the same file on connections of
        // their own.
        App::closeConnection();
        // The name filter leaves out SQLite's internal tables, such as the sqlite_sequence table
        // that AUTOINCREMENT brings.
        QCOMPARE(rows(file, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                           "'sqlite_%' ORDER BY name")),
                 (QStringList{"allenamento", "config", "consegna", "convocati", "convocati_esterni", "giocatore",
                              "partita", "presenze_allenamento", "stagione"}));
        // A new database holds no db_version row. That absence is what counts as version 0, so the
        // check below answers "upgrade".
        QCOMPARE(rows(file, QStringLiteral("SELECT key, value FROM config")), QStringList{"screenshot_quality|70"});
        QCOMPARE(Version::db_needs_migration(file), QStringLiteral("upgrade"));
    }

    void migratedSchemaMatches_data()
    {
        QTest::addColumn<QStringList>("fixtures");
        // An empty list marks the row that starts with no file at all and goes through creation
        // instead of a fixture.
        QTest::newRow("created at start") << QStringList();
        QTest::newRow("version 0") << QStringList{"db_v0.sql"};
        QTest::newRow("version 3") << QStringList{"db_v3.sql"};
        QTest::newRow("version 8") << QStringList{"db_v8.sql"};
    }

    void migratedSchemaMatches()
    {
        QFETCH(QStringList, fixtures);
        TestEnv env;
        QString file;
        if (fixtures.isEmpty()) {
            // Proves that nothing was there before, so prepareDatabase has to create the file as
            // well as migrate it.
            QVERIFY(!QFileInfo::exists(App::getDbFile()));
            QCOMPARE(Version::prepareDatabase(), 0);
            file = App::getDbFile();
        } else {
            file = buildDb(QDir(env.platform().root()).filePath(QStringLiteral("backup.db")), fixtures);
            QCOMPARE(Version::adapt_db_to_sw(file), 0);
            // A backup file is migrated on its own connection; the shared database is never opened.
            QVERIFY(!QFileInfo::exists(App::getDbFile()));
        }
        // All four starting points are held to the same text, so a schema change made in creation
        // or in one step alone shows up as a difference.
        QCOMPARE(dump(file), golden());
        QCOMPARE(config(file, QStringLiteral("db_version")), QStringLiteral("8"));
        QCOMPARE(Version::db_needs_migration(file), QStringLiteral("no"));
    }

    void version3RowsSurvive()
    {
        TestEnv env;
        const QString file = buildDb(QDir(env.platform().root()).filePath(QStringLiteral("v3.db")), {"db_v3.sql"});
        QCOMPARE(Version::adapt_db_to_sw(file), 0);

        // The expected attachments belong to phases 1 and 3, with none for phase 2, and both carry
        // attachment number 0.
        QCOMPARE(rows(file, QStringLiteral("SELECT id_allenamento, numero_fase, numero_allegato, filename "
                                           "FROM allegato_allenamento ORDER BY numero_fase")),
                 (QStringList{"1|1|0|Riscaldamento/cerchio.jpg", "1|3|0|Tecnica/passaggi.jpg"}));
        QCOMPARE(rows(file, QStringLiteral("SELECT id_giocatore, cognome, attivo, foto, valutazione, valutazione_free "
                                           "FROM giocatore ORDER BY id_giocatore")),
                 (QStringList{"1|Neri|1|||", "2|Bianchi|0|eJzLSM3JyQcABiwCFQ==||"}));
        // The times are compared inside SQL, where each match gives 1, so no rounding in a text
        // form gets in the way. A Julian day begins at noon: the fraction .125 is 3 hours later,
        // 15:00, and .1458333 is 3.5 hours later, 15:30.
        QCOMPARE(rows(file, QStringLiteral("SELECT num_giocatori, note_avversario, quando = 2456934.1458333335, "
                                           "ritrovo_quando = 2456934.125 FROM partita")),
                 QStringList{"11|pressano alto|1|1"});
        // 4294967293 is more than a signed 32-bit integer can hold, so comparing it as text would
        // reveal a narrowing on the way. voto_borg is asked for as IS NULL because rows() shows
        // NULL and an empty text alike.
        QCOMPARE(rows(file, QStringLiteral("SELECT id_giocatore, presente, casacca, voto_borg IS NULL "
                                           "FROM presenze_allenamento ORDER BY id_giocatore")),
                 (QStringList{"1|1|2|1", "2|0|4294967293|1"}));
        QCOMPARE(rows(file, QStringLiteral("SELECT luogo, fase1descr, fase1durata, obiettivi, quando = 2456930.8125 "
                                           "FROM allenamento")),
                 QStringList{"Campo 2|Riscaldamento|15||1"});
        // The text "0.0" shows that voto holds a real number; an integer zero would be listed as
        // "0", as assist is.
        QCOMPARE(rows(file, QStringLiteral("SELECT id_giocatore, minuti_giocati, voto, assist FROM convocati "
                                           "ORDER BY id_giocatore")),
                 (QStringList{"1|70|0.0|0", "2|0|0.0|0"}));
        QCOMPARE(rows(file, QStringLiteral("SELECT cognomenome, pos0_21, gol, voto, assist FROM convocati_esterni")),
                 QStringList{"Verdi Paolo|11|1|0.0|0"});
        QCOMPARE(rows(file, QStringLiteral("SELECT (SELECT count(*) FROM stagione), (SELECT count(*) FROM consegna)")),
                 QStringList{"1|1"});
        // screenshot_quality stays at 85 where a newly created database has 70, so the migration
        // must not write the default over a stored setting.
        QCOMPARE(rows(file, QStringLiteral("SELECT key, value FROM config ORDER BY key")),
                 (QStringList{"db_version|8", "nomemister|Mario", "screenshot_quality|85", "stagione_open|1"}));
    }

    // Step 3 to 4 cannot add a column the table already has: every earlier step is undone too.
    void failingStepKeepsDatabase()
    {
        TestEnv env;
        const QString file = buildDb(QDir(env.platform().root()).filePath(QStringLiteral("v3.db")), {"db_v3.sql"});
        {
            // The inner block ends this connection before the bytes are read, so the snapshot
            // includes the added column.
            Database db;
            db.open(file);
            db.exec(QStringLiteral("ALTER TABLE giocatore ADD COLUMN valutazione TEXT"));
        }
        const QByteArray before = bytes(file);
        QCOMPARE(Version::adapt_db_to_sw(file), -1);
        // Comparing bytes covers more than the version number: a table or row left over from an
        // earlier step would show here too.
        QCOMPARE(bytes(file), before);
        QCOMPARE(config(file, QStringLiteral("db_version")), QStringLiteral("3"));
        QCOMPARE(Version::db_needs_migration(file), QStringLiteral("upgrade"));
    }

    // Whichever statement of the migration fails, the database is left exactly as it was and a
    // later migration still succeeds.
    void everyFailureRollsBack()
    {
        // Each round starts from a fresh environment and a version 0 database, with statement n
        // chosen to fail. The loop ends with the first n that lies beyond the last statement of
        // the migration.
        for (int n = 1;; ++n) {
            TestEnv env;
            QVERIFY(Version::initDB());
            const QString file = App::getDbFile();
            App::closeConnection();
            const QByteArray before = bytes(file);

            // The failure is set on the shared connection, so the migration is called without a
            // path to make it run there.
            App::getConnection().failAfterStatements(n);
            const int result = Version::adapt_db_to_sw();
            if (result == 0) {
                // The eight steps hold 19 statements; each must have had its turn to fail.
                QVERIFY2(n > 19, qPrintable(QString::number(n)));
                // The dump reads through another connection, so it sees the new schema only if the
                // migration has committed.
                QCOMPARE(dump(file), golden());
                break;
            }
            QCOMPARE(result, -1);
            // A transaction left open would hold its lock and swallow later writes, so the
            // rollback is checked before the connection is closed.
            QVERIFY(!App::getConnection().inTransaction());
            App::closeConnection();
            QVERIFY2(bytes(file) == before, qPrintable(QStringLiteral("changed after failure %1").arg(n)));
            // The retry uses the very file that the failed run left behind, not a new one.
            QCOMPARE(Version::adapt_db_to_sw(), 0);
            QCOMPARE(dump(file), golden());
        }
    }

    void versionCheck_data()
    {
        QTest::addColumn<QStringList>("fixtures");
        QTest::addColumn<QString>("check");
        QTest::addColumn<int>("migration");
        // Set only where the migration has nothing to do or refuses; for the upgraded rows the
        // bytes are not compared after it.
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("no db_version") << QStringList{"db_v0.sql"} << "upgrade" << 0 << false;
        QTest::newRow("version 3") << QStringList{"db_v3.sql"} << "upgrade" << 0 << false;
        QTest::newRow("version 8") << QStringList{"db_v8.sql"} << "no" << 0 << true;
        // A database newer than the program is refused with -1 and keeps its bytes, while version
        // 8 gives 0 because it is already current.
        QTest::newRow("version 9") << QStringList{"db_v8.sql", "db_v9.sql"} << "downgrade" << -1 << true;
    }

    void versionCheck()
    {
        QFETCH(QStringList, fixtures);
        QFETCH(QString, check);
        QFETCH(int, migration);
        QFETCH(bool, unchanged);
        TestEnv env;
        const QString file = buildDb(QDir(env.platform().root()).filePath(QStringLiteral("backup.db")), fixtures);
        const QByteArray before = bytes(file);

        QCOMPARE(Version::db_needs_migration(file), check);
        // Checked before the migration runs, so a write made by the version check alone cannot be
        // mistaken for the migration's.
        QCOMPARE(bytes(file), before);
        QCOMPARE(Version::adapt_db_to_sw(file), migration);
        if (unchanged)
            QCOMPARE(bytes(file), before);
        QVERIFY(!QFileInfo::exists(App::getDbFile()));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("kind");
        // Tells apart the two ways to fail: a missing file raises DbError, while a file that
        // exists but cannot be used gives -1.
        QTest::addColumn<bool>("migrationRaises");
        QTest::newRow("missing file") << "missing" << true;
        QTest::newRow("not a database") << "text" << false;
        QTest::newRow("no config table") << "no config" << false;
    }

    // Neither the check nor the migration may create or change the file they are given.
    void unreadableFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, migrationRaises);
        TestEnv env;
        const QString file = QDir(env.platform().root()).filePath(QStringLiteral("backup.db"));
        if (kind == QLatin1String("text")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The content lacks the header text that every SQLite file begins with, so it cannot
            // be read as a database.
            f.write(QByteArray(600, 'x'));
        } else if (kind == QLatin1String("no config")) {
            Database db;
            db.open(file);
            // This is a valid SQLite file, so opening it works and the failure comes only when the
            // version is looked up in config.
            db.exec(QStringLiteral("CREATE TABLE stagione (id INTEGER PRIMARY KEY AUTOINCREMENT, anno INTEGER)"));
        }
        const bool existed = QFileInfo::exists(file);
        const QByteArray before = bytes(file);

        QVERIFY_THROWS_EXCEPTION(DbError, Version::db_needs_migration(file));
        if (migrationRaises)
            QVERIFY_THROWS_EXCEPTION(DbError, Version::adapt_db_to_sw(file));
        else
            QCOMPARE(Version::adapt_db_to_sw(file), -1);
        // Existence is compared as well because bytes() gives the same empty array for a missing
        // file and for an empty one.
        QCOMPARE(QFileInfo::exists(file), existed);
        QCOMPARE(bytes(file), before);
    }

    // A creation that fails at any statement leaves no database file behind, so the next start
    // creates and migrates it as if nothing had happened.
    void failedCreationIsRetried()
    {
        // Statement n of the creation fails in each round, until n is past the last one and initDB
        // succeeds. That must take more than nine rounds, as the creation makes nine tables.
        for (int n = 1;; ++n) {
            TestEnv env;
            App::getConnection().failAfterStatements(n);
            if (Version::initDB()) {
                QVERIFY2(n > 9, qPrintable(QString::number(n)));
                break;
            }
            QVERIFY2(!QFileInfo::exists(App::getDbFile()), qPrintable(QString::number(n)));
            // The retry runs in the same environment, straight after the failure, as a second
            // start would.
            QCOMPARE(Version::prepareDatabase(), 0);
            QCOMPARE(dump(App::getDbFile()), golden());
        }
    }

    // An empty orvalda.db, as a creation that never committed may leave, is created anew.
    void emptyFileIsCreatedAnew()
    {
        TestEnv env;
        // The fake platform names the data folder but does not make it, so it has to exist before
        // the file can be opened for writing.
        QDir().mkpath(env.data());
        QFile f(App::getDbFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(Version::prepareDatabase(), 0);
        QCOMPARE(dump(App::getDbFile()), golden());
        // The default of 70 is written by the creation, so finding it shows that the empty file
        // was not merely migrated.
        QCOMPARE(config(App::getDbFile(), QStringLiteral("screenshot_quality")), QStringLiteral("70"));
    }

    // Start-up gives every database the indexes of the season, match and training columns, after the
    // migration and outside any schema version: the tables, db_version and the rows stay as they were.
    void startUpAddsIndexes_data()
    {
        QTest::addColumn<QStringList>("fixtures");
        QTest::addColumn<int>("starts");
        QTest::newRow("version 3 file") << QStringList{"db_v3.sql"} << 1;
        // With two starts the second one meets the indexes that the first one made and must still
        // return 0.
        QTest::newRow("file that already has them") << QStringList{"db_v3.sql"} << 2;
        QTest::newRow("version 8 file") << QStringList{"db_v8.sql"} << 1;
    }
    void startUpAddsIndexes()
    {
        QFETCH(QStringList, fixtures);
        QFETCH(int, starts);
        TestEnv env;
        QDir().mkpath(env.data());
        // The fixture is built at the path of the shared database itself, so prepareDatabase finds
        // an existing file.
        buildDb(App::getDbFile(), fixtures);
        const QString rowsSql = QStringLiteral("SELECT COUNT(*) FROM giocatore");
        const QStringList before = rows(App::getDbFile(), rowsSql);
        for (int i = 0; i < starts; ++i)
            QCOMPARE(Version::prepareDatabase(), 0);
        App::closeConnection();
        const QString file = App::getDbFile();
        // SQLite's own automatic indexes are filtered out, and each name is paired with its table
        // so that an index on the wrong table is noticed.
        QCOMPARE(rows(file, QStringLiteral("SELECT name || ':' || tbl_name FROM sqlite_master WHERE type = 'index' "
                                           "AND name NOT LIKE 'sqlite_%' ORDER BY name")),
                 (QStringList{"idx_allenamento_stagione:allenamento", "idx_consegna_partita:consegna",
                              "idx_convocati_esterni_partita:convocati_esterni", "idx_giocatore_stagione:giocatore",
                              "idx_partita_stagione:partita", "idx_sessione_test_test:sessione_test",
                              "idx_test_stagione:test"}));
        QCOMPARE(dump(file), golden());
        QCOMPARE(config(file, QStringLiteral("db_version")), QStringLiteral("8"));
        QCOMPARE(rows(file, rowsSql), before);
        // The season's list of trainings is read through its index, not by scanning the table.
        const QString plan = rows(file, QStringLiteral("EXPLAIN QUERY PLAN SELECT id_allenamento FROM allenamento "
                                                       "WHERE id_stagione = 1 ORDER BY quando DESC"))
                                 .join(QLatin1Char(' '));
        // SQLite reports a temporary B-tree when it has to sort. Its absence means the index
        // yields the rows already ordered by quando within the season.
        QVERIFY2(plan.contains(QLatin1String("idx_allenamento_stagione")) &&
                     !plan.contains(QLatin1String("TEMP B-TREE")),
                 qPrintable(plan));
    }

    // The index step is all or nothing and never stops start-up.
    void failedIndexStepLeavesNoIndex()
    {
        TestEnv env;
        QVERIFY(Version::initDB());
        QCOMPARE(Version::adapt_db_to_sw(), 0);
        // Each statement of the step fails in turn, the commit last; then the step goes through.
        int n = 1;
        for (;; ++n) {
            App::getConnection().failAfterStatements(n);
            const bool made = Version::ensureIndexes(App::getConnection());
            // Cleared before the count below, which runs on the same connection and could
            // otherwise be the statement that fails.
            App::getConnection().failAfterStatements(0);
            if (made)
                break;
            QCOMPARE(rows(App::getConnection(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = "
                                                               "'index' AND name LIKE 'idx_%'")),
                     QStringList{"0"});
        }
        QVERIFY2(n > 9, qPrintable(QString::number(n))); // the look-up, BEGIN, seven indexes, COMMIT
        QCOMPARE(rows(App::getConnection(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' "
                                                           "AND name LIKE 'idx_%'")),
                 QStringList{"7"});
    }

    void dateTimeColumnsHoldJulianDays_data()
    {
        QTest::addColumn<QDateTime>("when");
        // Julian days change at noon, so midnight on this date is 2460310.5 and noon is 2460311;
        // the two rows cover a half and a whole number.
        QTest::newRow("midnight") << QDateTime(QDate(2024, 1, 1), QTime(0, 0));
        QTest::newRow("noon") << QDateTime(QDate(2024, 1, 1), QTime(12, 0));
        QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 29), QTime(21, 45));
        QTest::newRow("summer time") << QDateTime(QDate(2024, 7, 15), QTime(17, 30));
        QTest::newRow("last minute of 1999") << QDateTime(QDate(1999, 12, 31), QTime(23, 59));
    }

    // An insert and an update store the number julianday() gives for the minute's text, so
    // ordering and the date functions agree whichever operation wrote the row.
    void dateTimeColumnsHoldJulianDays()
    {
        QFETCH(QDateTime, when);
        TestEnv env;
        QCOMPARE(Version::prepareDatabase(), 0);
        Database &db = App::getConnection();

        Statement ins = db.prepare(QStringLiteral("INSERT INTO allenamento (id_stagione, quando) VALUES (1, :q)"));
        ins.bindDateTime(":q", when).exec();
        // Read right after its own insert, because the next insert replaces the value.
        const qint64 training = db.lastInsertId();
        db.exec(QStringLiteral("INSERT INTO partita (id_stagione) VALUES (1)"));
        const qint64 match = db.lastInsertId();
        Statement upd =
            db.prepare(QStringLiteral("UPDATE partita SET quando = :q, ritrovo_quando = :r WHERE id_partita = :id"));
        // The two columns are bound in different ways, as a date and time and as a QVariant, and
        // must end up with the same number.
        upd.bindDateTime(":q", when).bind(":r", QVariant(when)).bind(":id", match).exec();

        // The comparisons are exact and made by SQLite, with no tolerance. The two ids narrow the
        // join to the single pair of rows written above.
        Statement st = db.prepare(QStringLiteral(
            "SELECT a.quando = julianday(:text), typeof(a.quando) <> 'text', p.quando = a.quando, "
            "p.ritrovo_quando = a.quando, strftime('%Y-%m-%d %H:%M', p.quando), a.quando, p.ritrovo_quando "
            "FROM allenamento a, partita p WHERE a.id_allenamento = :a AND p.id_partita = :p"));
        st.bind(":text", SqlDate::toText(when)).bind(":a", training).bind(":p", match);
        QVERIFY(st.step());
        QCOMPARE(st.integer(0), 1);
        QCOMPARE(st.integer(1), 1);
        QCOMPARE(st.integer(2), 1);
        QCOMPARE(st.integer(3), 1);
        QCOMPARE(st.text(4), SqlDate::toText(when));
        QCOMPARE(st.dateTime(5), when);
        QCOMPARE(st.dateTime(6), when);
    }
};

// Runs each private slot as a test, with the slots ending in _data supplying rows to their
// namesakes. The moc include is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestVersion)
#include "tst_version.moc"

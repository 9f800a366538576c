/*
 * Checks the application-wide services: session values, the configuration table, the shared
 * connection, the coach's photo, sharing and transactions. Tests that touch the database or files
 * create a TestEnv first and then the config table themselves, so a test that skips the table
 * exercises the missing-table path. Configuration calls use the shared connection unless another
 * one is passed. Session values and the popup presenter belong to the application and outlive a
 * single test, so the tests that rely on them clear them.
 */
#include "App.h"
#include "Database.h"
#include "DbError.h"
#include "Session.h"
#include "Statement.h"
#include "TestEnv.h"
#include "Transaction.h"
#include "dao/DaoConfig.h"
#include "utils/FileManager.h"

#include <QDir>
#include <QImage>
#include <QTest>

class TestApp : public QObject
{
    Q_OBJECT

private:
    static void createConfigTable(Database &db)
    {
        db.exec(QStringLiteral("CREATE TABLE config (key VARCHAR(63) PRIMARY KEY, value VARCHAR(63))"));
    }

private slots:
    void sessionNullReadsAsAbsent()
    {
        Session s;
        QVERIFY(!s.exists(QStringLiteral("k")));
        QCOMPARE(s.get(QStringLiteral("k"), 5).toInt(), 5);
        // Storing an invalid QVariant equals having no value: exists is false and get falls back
        // to the default.
        s.set(QStringLiteral("k"), QVariant());
        QVERIFY(!s.exists(QStringLiteral("k")));
        QCOMPARE(s.get(QStringLiteral("k"), QStringLiteral("d")).toString(), QStringLiteral("d"));
        // A null QString still makes a valid QVariant, so the key counts as present, and so does
        // the number 0 below.
        s.set(QStringLiteral("k"), QString());
        QVERIFY(s.exists(QStringLiteral("k")));
        s.set(QStringLiteral("k"), 0);
        QVERIFY(s.exists(QStringLiteral("k")));
        QCOMPARE(s.get(QStringLiteral("k"), 7).toInt(), 0);
        s.remove(QStringLiteral("k"));
        QVERIFY(!s.exists(QStringLiteral("k")));
    }

    void misterWithoutNames()
    {
        // This is the application's own session, so names left by earlier code are removed before
        // anything is checked.
        Session &s = App::getSession();
        s.remove(QStringLiteral("nomemister"));
        s.remove(QStringLiteral("cognomemister"));
        QCOMPARE(s.get(QStringLiteral("cognomemister"), QString()).toString(), QString());
        s.set(QStringLiteral("nomemister"), QStringLiteral("Mario"));
        s.set(QStringLiteral("cognomemister"), QStringLiteral("Rossi"));
        // The surname comes first.
        QCOMPARE(App::get_mister(), QStringLiteral("Rossi Mario"));
    }

    void getConfig_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("storedValue");
        QTest::addColumn<QString>("defaultValue");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("expectedNull");
        // A missing key without a default gives a null string, while a stored empty text gives an
        // empty one that is not null. Callers can tell the two apart only through isNull.
        QTest::newRow("missing, no default") << false << QString() << QString() << QString() << true;
        QTest::newRow("missing, default")
            << false << QString() << QStringLiteral("11") << QStringLiteral("11") << false;
        QTest::newRow("empty value") << true << QStringLiteral("") << QStringLiteral("11") << QStringLiteral("")
                                     << false;
        QTest::newRow("present") << true << QStringLiteral("9") << QStringLiteral("11") << QStringLiteral("9") << false;
    }

    void getConfig()
    {
        QFETCH(bool, stored);
        QFETCH(QString, storedValue);
        QFETCH(QString, defaultValue);
        QFETCH(QString, expected);
        QFETCH(bool, expectedNull);
        TestEnv env;
        createConfigTable(App::getConnection());
        const QString key = QStringLiteral("last_part_num_gioc");
        if (stored)
            DaoConfig::set_config(key, storedValue);
        const QString got = DaoConfig::get_config(key, nullptr, defaultValue);
        QCOMPARE(got, expected);
        // QString treats null and empty as equal, so the comparison above cannot see the
        // difference and it is checked separately.
        QCOMPARE(got.isNull(), expectedNull);
        QCOMPARE(DaoConfig::exists(key), stored);
    }

    void setTwiceKeepsOneRow()
    {
        TestEnv env;
        Database &db = App::getConnection();
        createConfigTable(db);
        DaoConfig::set_config(QStringLiteral("nomemister"), QStringLiteral("Anna"));
        // The apostrophe, semicolon and double quotes would break a statement put together from
        // pasted text; the value must come back unchanged.
        DaoConfig::set_config(QStringLiteral("nomemister"), QStringLiteral("O'Neil; \"x\""));
        // The count shows that the second call replaced the row, and MAX lets the same query
        // return its value.
        Statement st = db.prepare(QStringLiteral("SELECT COUNT(*), MAX(value) FROM config WHERE key = 'nomemister'"));
        QVERIFY(st.step());
        QCOMPARE(st.integer(0), 1);
        QCOMPARE(st.text(1), QStringLiteral("O'Neil; \"x\""));
        DaoConfig::remove_config(QStringLiteral("nomemister"));
        QVERIFY(DaoConfig::get_config(QStringLiteral("nomemister")).isNull());
    }

    void otherConnectionLeavesSharedClosed()
    {
        TestEnv env;
        const QString other = QDir(env.platform().root()).filePath(QStringLiteral("backup.db"));
        Database backup;
        backup.open(other);
        createConfigTable(backup);
        DaoConfig::set_config(QStringLiteral("db_version"), QStringLiteral("3"), &backup);
        QCOMPARE(DaoConfig::get_config(QStringLiteral("db_version"), &backup), QStringLiteral("3"));
        QVERIFY(DaoConfig::exists(QStringLiteral("db_version"), &backup));
        // The file at the shared path must not exist, which shows that none of the calls given the
        // other connection opened the shared one as well.
        QVERIFY(!QFileInfo::exists(App::getDbFile()));
    }

    void reconnectSeesEarlierData()
    {
        TestEnv env;
        createConfigTable(App::getConnection());
        DaoConfig::set_config(QStringLiteral("stagione_open"), QStringLiteral("4"));
        // The next read opens the connection again by itself and finds the value, so it had
        // reached the file and was not merely held in memory.
        App::closeConnection();
        QCOMPARE(DaoConfig::get_config(QStringLiteral("stagione_open")), QStringLiteral("4"));
        QVERIFY(App::getDbFile().startsWith(env.data()));
    }

    void configErrorsReachTheCaller()
    {
        TestEnv env;
        // The missing table must surface as an error here. Returning a null string would make a
        // broken database look like an unset key.
        QVERIFY_THROWS_EXCEPTION(DbError, DaoConfig::get_config(QStringLiteral("x")));
    }

    void tmplWithoutConfigTable()
    {
        TestEnv env;
        // Unlike get_config, the template number falls back to 1 when the table is missing.
        QCOMPARE(App::get_tmpl(), 1u);
        App::set_tmpl(3); // ignored: no table
        createConfigTable(App::getConnection());
        // Still 1 after the table exists, so the ignored call left no remembered value behind.
        QCOMPARE(App::get_tmpl(), 1u);
        App::set_tmpl(3);
        QCOMPARE(App::get_tmpl(), 3u);
    }

    void fotoMister()
    {
        TestEnv env;
        createConfigTable(App::getConnection());
        QVERIFY(!App::getFotoMisterFile());
        // Deleting when there is no photo must do nothing, without an error.
        App::deleteFotoMister();
        QImage img(20, 10, QImage::Format_ARGB32);
        img.fill(Qt::red);
        QVERIFY(App::saveFotoMister(img));
        const auto file = App::getFotoMisterFile();
        QVERIFY(file);
        // Both sides are made absolute so that two spellings of the same folder compare equal.
        QCOMPARE(QFileInfo(*file).dir().absolutePath(), QDir(FileManager::getOrvaldaFolder()).absolutePath());
        QImage back(*file);
        // Only the size, 20 by 10, is compared, not the pixels.
        QCOMPARE(back.size(), img.size());
        App::deleteFotoMister();
        QVERIFY(!App::getFotoMisterFile());
    }

    void shareWithoutFacility()
    {
        TestEnv env;
        QStringList shown;
        // Joins message and duration into one text, so the expected string ends in 2000 right
        // after the full stop. The lambda holds a reference to the local list.
        App::setPopupPresenter([&](QObject *, const QString &m, int d) { shown << m + QString::number(d); });
        App::share(nullptr, QImage(), QStringLiteral("a.jpg"));
        QCOMPARE(shown,
                 QStringList{QStringLiteral("Funzioni di condivisione non disponibili per il tuo dispositivo.2000")});
        env.platform().shareAvailable = true;
        App::share(nullptr, QImage(), QStringLiteral("a.jpg"));
        // Still one message: a share that goes through shows no popup.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(env.platform().sharedFiles, QStringList{QStringLiteral("a.jpg")});
        // The presenter outlives this test while the list it refers to does not, so it has to be
        // taken out again.
        App::setPopupPresenter(nullptr);
    }

    void transactionRollsBackInjectedFailure()
    {
        TestEnv env;
        Database &db = App::getConnection();
        createConfigTable(db);
        try {
            Transaction tx(db);
            DaoConfig::set_config(QStringLiteral("a"), QStringLiteral("1"));
            // Armed after the first write, so "a" is already pending in the transaction when the
            // failure strikes.
            db.failAfterStatements(1);
            DaoConfig::set_config(QStringLiteral("b"), QStringLiteral("2"));
            tx.commit();
            QFAIL("no failure");
        } catch (const DbError &) {
        }
        // Checked outside the try block, because leaving it without a commit destroys the
        // transaction, and that is what rolls "a" back.
        QVERIFY(!DaoConfig::exists(QStringLiteral("a")));
        QVERIFY(!db.inTransaction());
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"

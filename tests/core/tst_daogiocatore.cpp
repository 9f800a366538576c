#include "App.h"
#include "Database.h"
#include "Statement.h"
#include "TestEnv.h"
#include "Transaction.h"
#include "dao/DaoGiocatore.h"
#include "entity/PlayerIdList.h"

#include <QTest>

class TestDaoGiocatore : public QObject
{
    Q_OBJECT

private:
    // The three tables the assignment lists touch, as the schema declares them.
    static void createMatchTables(Database &db)
    {
        db.exec(QStringLiteral(
            "CREATE TABLE partita (id_partita INTEGER PRIMARY KEY AUTOINCREMENT, id_stagione INTEGER);"
            "CREATE TABLE consegna (id INTEGER PRIMARY KEY AUTOINCREMENT, id_partita INTEGER, "
            "nome_consegna VARCHAR(127), giocatori VARCHAR(255), tipo INTEGER);"
            "CREATE TABLE convocati_esterni (id_convocato INTEGER PRIMARY KEY AUTOINCREMENT, id_partita INTEGER, "
            "numero INTEGER, cognomenome VARCHAR(64), pos0_21 INTEGER)"));
    }

    static void addConsegna(Database &db, int idPartita, const QString &giocatori)
    {
        Statement st = db.prepare(
            QStringLiteral("INSERT INTO consegna (id_partita, nome_consegna, giocatori, tipo) VALUES (?, 'c', ?, 2)"));
        st.bind(1, idPartita).bind(2, giocatori).exec();
    }

    // Every assignment list, "match:list", in id order.
    static QStringList lists(Database &db)
    {
        QStringList out;
        Statement st = db.prepare(QStringLiteral("SELECT id_partita, giocatori FROM consegna ORDER BY id"));
        while (st.step())
            out << QString::number(st.integer(0)) + QLatin1Char(':') + st.text(1);
        return out;
    }

private slots:
    void idListFormat()
    {
        QCOMPARE(PlayerIdList::join({QStringLiteral("4"), PlayerIdList::entry(12, true), QString()}),
                 QStringLiteral("4#@12E"));
        QCOMPARE(PlayerIdList::join({}), QString());
        QCOMPARE(PlayerIdList::split(QStringLiteral("4#@12E")), QStringList({"4", "12E"}));
        QVERIFY(PlayerIdList::isOutside(QStringLiteral("12E")));
        QVERIFY(!PlayerIdList::isOutside(QStringLiteral("12")));
        QCOMPARE(PlayerIdList::idOf(QStringLiteral("12E")), 12);
        QCOMPARE(PlayerIdList::idOf(QStringLiteral("12")), 12);
        QCOMPARE(PlayerIdList::idOf(QString()), -1);
        QCOMPARE(PlayerIdList::idOf(QStringLiteral("E")), -1);
    }

    void removeFromMatch_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<bool>("outside");
        QTest::addColumn<QString>("after"); // null: the row is deleted
        QTest::newRow("two of three") << "4#@7#@9" << QList<int>{4, 7} << false << "9";
        QTest::newRow("all entries: row deleted") << "4#@7" << QList<int>{4, 7} << false << QString();
        QTest::newRow("none named: untouched") << "9" << QList<int>{4, 7} << false << "9";
        QTest::newRow("order kept") << "9#@4#@3#@1" << QList<int>{4} << false << "9#@3#@1";
        QTest::newRow("outside flag drops 12E only") << "12#@12E#@5" << QList<int>{12} << true << "12#@5";
        QTest::newRow("squad id keeps 12E") << "12#@12E#@5" << QList<int>{12} << false << "12E#@5";
        QTest::newRow("no prefix match") << "112#@121" << QList<int>{12} << false << "112#@121";
        QTest::newRow("empty list untouched") << "" << QList<int>{4} << false << "";
        QTest::newRow("single outside entry") << "3E" << QList<int>{3} << true << QString();
    }

    void removeFromMatch()
    {
        QFETCH(QString, before);
        QFETCH(QList<int>, ids);
        QFETCH(bool, outside);
        QFETCH(QString, after);
        TestEnv env;
        Database &db = App::getConnection();
        createMatchTables(db);
        addConsegna(db, 1, before);
        addConsegna(db, 2, before); // another match: never touched
        DaoGiocatore::remove_giocatori_da_consegne_partita(ids, 1, db, outside);
        QStringList expected;
        if (!after.isNull())
            expected << QStringLiteral("1:") + after;
        expected << QStringLiteral("2:") + before;
        QCOMPARE(lists(db), expected);
    }

    void removeFromSeasonTouchesOnlyItsMatches()
    {
        TestEnv env;
        Database &db = App::getConnection();
        createMatchTables(db);
        db.exec(QStringLiteral("INSERT INTO partita (id_partita, id_stagione) VALUES (1, 10), (2, 10), (3, 20)"));
        addConsegna(db, 1, QStringLiteral("4#@5"));
        addConsegna(db, 2, QStringLiteral("4"));
        addConsegna(db, 3, QStringLiteral("4#@5"));
        DaoGiocatore::remove_giocatori_da_consegne_stagione({4}, 10, db);
        QCOMPARE(lists(db), QStringList({"1:5", "3:4#@5"}));
    }

    void removalFollowsCallersTransaction()
    {
        TestEnv env;
        Database &db = App::getConnection();
        createMatchTables(db);
        db.exec(QStringLiteral("INSERT INTO partita (id_partita, id_stagione) VALUES (1, 10)"));
        addConsegna(db, 1, QStringLiteral("4#@5"));
        addConsegna(db, 1, QStringLiteral("4"));
        {
            Transaction tx(db);
            DaoGiocatore::remove_giocatori_da_consegne_stagione({4}, 10, db);
            DaoGiocatore::remove_giocatori_da_consegne_partita({5}, 1, db);
            QVERIFY(db.inTransaction());
            QVERIFY(lists(db).isEmpty());
        } // rolled back
        QCOMPARE(lists(db), QStringList({"1:4#@5", "1:4"}));
    }

    void nomeConvEst_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("found") << "2"
                               << "D'Amico \"Toto\"; Luca";
        QTest::newRow("no such row") << "9"
                                     << "";
        QTest::newRow("not a number") << "2E"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void nomeConvEst()
    {
        QFETCH(QString, id);
        QFETCH(QString, expected);
        TestEnv env;
        Database &db = App::getConnection();
        createMatchTables(db);
        Statement st = db.prepare(
            QStringLiteral("INSERT INTO convocati_esterni (id_convocato, id_partita, cognomenome) VALUES (?, 1, ?)"));
        st.bind(1, 1).bind(2, QStringLiteral("Rossi Mario")).exec();
        st.reset();
        st.bind(1, 2).bind(2, QStringLiteral("D'Amico \"Toto\"; Luca")).exec();
        QCOMPARE(DaoGiocatore::getNomeConvEstById(id), expected);
    }
};

QTEST_GUILESS_MAIN(TestDaoGiocatore)
#include "tst_daogiocatore.moc"

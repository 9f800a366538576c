/*
 * Runs the player DAO, the id-list helper and the player entity through Qt Test, using the one
 * connection that App::getConnection() hands out. init() builds a TestEnv and prepares the tables
 * before a test body runs, so the bodies can count rows and expect nothing but their own. Database
 * tests put rows in by SQL or through insert_giocatore, call the DAO, then read back either raw
 * cells with column() and lists() or entities with getGiocatoriByIdStagione. Failure tests make a
 * chosen statement fail and check that nothing half-done is left. The id-list, derived-name, clone
 * and completion tests work on values alone.
 */
#include "App.h"
#include "Database.h"
#include "Statement.h"
#include "TestEnv.h"
#include "Transaction.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "dao/DaoGiocatore.h"
#include "entity/Giocatore.h"
#include "entity/PlayerIdList.h"
#include "utils/CompressedText.h"
#include "utils/ImgUtility.h"
#include "utils/SerializationUtils.h"

#include <QTest>

// Qt Test runs the private slots as tests, in the order declared; a slot whose name ends in _data
// fills the table for the slot without that ending, which then runs once for each row. The static
// helpers stand in a plain private section, so they are never taken for tests.
class TestDaoGiocatore : public QObject
{
    Q_OBJECT

private:
    // Reads the literal as UTF-8, so this source must stay saved in UTF-8 for accented names such
    // as "nicolò" to compare letter by letter.
    static QString str(const char *text) { return QString::fromUtf8(text); }

    // Turns a query result into one string per row with cells joined by '|', which lets a whole
    // table be compared with a QStringList. SQL NULL comes out as the word NULL and empty text as
    // nothing: a row holding 2, NULL and '' gives "2|NULL|". Rows keep the query's order, so a
    // query that may return several needs an ORDER BY.
    static QStringList column(const QString &sql)
    {
        QStringList out;
        Statement st = App::getConnection().prepare(sql);
        while (st.step()) {
            QStringList cells;
            for (int c = 0; c < st.columnCount(); ++c)
                cells << (st.isNull(c) ? QStringLiteral("NULL") : st.text(c));
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // Adds one assignment row whose list text is stored exactly as given. Name and type are fixed
    // because the tests look only at the match and the list. Insertion order decides the order
    // lists() reports, since that sorts by id.
    static void addConsegna(Database &db, int idPartita, const QString &giocatori)
    {
        Statement st = db.prepare(
            QStringLiteral("INSERT INTO consegna (id_partita, nome_consegna, giocatori, tipo) VALUES (?, 'c', ?, 2)"));
        st.bind(1, idPartita).bind(2, giocatori).exec();
    }

    // Every assignment list, "match:list", in id order.
    static QStringList lists()
    {
        return column(QStringLiteral("SELECT id_partita || ':' || giocatori FROM consegna ORDER BY id"));
    }

    // Builds the record that insert_giocatore takes. The year is a QVariant so that a test can
    // pass a number or, as namesStoredAsTyped does, an empty string. There is no "Id" key:
    // modifica_giocatore needs one, so callers add it once the insert has returned the id.
    static QVariantMap row(const QString &nome, const QString &cognome, const QVariant &anno = 2010, int attivo = 1)
    {
        return {{QStringLiteral("Nome"), nome},
                {QStringLiteral("Cognome"), cognome},
                {QStringLiteral("Anno"), anno},
                {QStringLiteral("Ruolo"), QStringLiteral("Difensore")},
                {QStringLiteral("Telefono"), QStringLiteral("333 123")},
                {QStringLiteral("Attivo"), attivo},
                {QStringLiteral("FotoStr"), QString()},
                {QStringLiteral("Foto"), QStringLiteral("NO")}};
    }

    // Season 1 with trainings and matches on 4 March, on 5 March at 08:00 and on 6 March 2024, and one
    // training of season 2 on 6 March: the first day of the tests below is 5 March.
    static void seasonCalendar(Database &db)
    {
        // Training ids run from 1 to 4 and match ids from 11 to 13, so an id in an expected row
        // tells which table it came from. Training 4 shares its time with training 3 and differs
        // in the season alone, which shows whether the season is filtered. Callers that insert
        // more matches must use other ids, as deletePlayer does with 21.
        db.exec(QStringLiteral("INSERT INTO allenamento (id_allenamento, id_stagione, quando) VALUES "
                               "(1, 1, julianday('2024-03-04 18:00')), (2, 1, julianday('2024-03-05 08:00')), "
                               "(3, 1, julianday('2024-03-06 18:00')), (4, 2, julianday('2024-03-06 18:00'));"
                               "INSERT INTO partita (id_partita, id_stagione, quando, tipo) VALUES "
                               "(11, 1, julianday('2024-03-04 15:00'), 1), (12, 1, julianday('2024-03-05 08:00'), 1), "
                               "(13, 1, julianday('2024-03-06 15:00'), 1)"));
    }

    // Lays out marks the way Giocatore reads them: height and weight under "0", then the
    // categories under "1", "2" and so on. marks({180, 72}, {{6, 6.5, -1, 8}}) gives "0" = [180,
    // 72] and "1" = [6, 6.5, -1, 8]. With no categories the key "0" is still set, so the result is
    // not an empty dictionary.
    static MyDict marks(const QVariantList &fisico, const QList<QVariantList> &categories)
    {
        MyDict d;
        d.set(QStringLiteral("0"), fisico);
        for (int i = 0; i < categories.size(); ++i)
            d.set(QString::number(i + 1), categories.at(i));
        return d;
    }

private slots:
    // Runs before each test and again before each data row, so rows of one table do not see each
    // other's inserts.
    void init()
    {
        // The environment must exist before prepareDatabase(), which works on the connection used
        // by the tests.
        m_env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
    }

    // Releases the environment at once instead of at the next init(): make_unique builds the new
    // object before the old one is dropped, so without this reset two of them would exist together
    // for a moment.
    void cleanup() { m_env.reset(); }

    // Pins the text format that the removal tests rely on: entries separated by "#@", with a
    // trailing E on outside players.
    void idListFormat()
    {
        // The empty third entry is dropped by join() and leaves no trailing separator, so a list
        // can be rebuilt from parts that may be blank.
        QCOMPARE(PlayerIdList::join({QStringLiteral("4"), PlayerIdList::entry(12, true), QString()}),
                 QStringLiteral("4#@12E"));
        QCOMPARE(PlayerIdList::join({}), QString());
        QCOMPARE(PlayerIdList::split(QStringLiteral("4#@12E")), QStringList({"4", "12E"}));
        QVERIFY(PlayerIdList::isOutside(QStringLiteral("12E")));
        QVERIFY(!PlayerIdList::isOutside(QStringLiteral("12")));
        // The number is the same with or without the E, so 12 and 12E can be told apart only
        // through isOutside(). Text without digits gives -1, which no stored id matches.
        QCOMPARE(PlayerIdList::idOf(QStringLiteral("12E")), 12);
        QCOMPARE(PlayerIdList::idOf(QStringLiteral("12")), 12);
        QCOMPARE(PlayerIdList::idOf(QString()), -1);
        QCOMPARE(PlayerIdList::idOf(QStringLiteral("E")), -1);
    }

    // Each row gives the stored list, the ids to remove, which kind of entry they name, and the
    // list expected afterwards.
    void removeFromMatch_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<bool>("outside");
        QTest::addColumn<QString>("after"); // null: the row is deleted
        QTest::newRow("two of three") << "4#@7#@9" << QList<int>{4, 7} << false << "9";
        // Once the last entry goes, the whole assignment is deleted and not kept with an empty
        // list; the null QString stands for that.
        QTest::newRow("all entries: row deleted") << "4#@7" << QList<int>{4, 7} << false << QString();
        QTest::newRow("none named: untouched") << "9" << QList<int>{4, 7} << false << "9";
        QTest::newRow("order kept") << "9#@4#@3#@1" << QList<int>{4} << false << "9#@3#@1";
        // The flag chooses between two players who share a number: with true, id 12 means the
        // entry 12E and the plain 12 stays, while with false it is the reverse.
        QTest::newRow("outside flag drops 12E only") << "12#@12E#@5" << QList<int>{12} << true << "12#@5";
        QTest::newRow("squad id keeps 12E") << "12#@12E#@5" << QList<int>{12} << false << "12E#@5";
        // Ids are compared as whole entries. A search for the text "12" would also hit 112 and 121
        // and remove the wrong players.
        QTest::newRow("no prefix match") << "112#@121" << QList<int>{12} << false << "112#@121";
        // A list that was empty to begin with is not one emptied by the removal, so its row stays.
        // The expected "" is empty but not null, which is how the test tells this case from a
        // deleted row.
        QTest::newRow("empty list untouched") << "" << QList<int>{4} << false << "";
        QTest::newRow("single outside entry") << "3E" << QList<int>{3} << true << QString();
    }

    // Stores the same list for matches 1 and 2 and removes from match 1 only. For "4#@7#@9"
    // without 4 and 7 the table must read "1:9", "2:4#@7#@9"; where the row is deleted, only the
    // line of match 2 remains.
    void removeFromMatch()
    {
        QFETCH(QString, before);
        QFETCH(QList<int>, ids);
        QFETCH(bool, outside);
        QFETCH(QString, after);
        Database &db = App::getConnection();
        addConsegna(db, 1, before);
        addConsegna(db, 2, before); // another match: never touched
        DaoGiocatore::remove_giocatori_da_consegne_partita(ids, 1, db, outside);
        QStringList expected;
        // isNull() and not isEmpty(): an empty list that survives must still be expected as "1:".
        if (!after.isNull())
            expected << QStringLiteral("1:") + after;
        expected << QStringLiteral("2:") + before;
        QCOMPARE(lists(), expected);
    }

    // Matches 1 and 2 belong to season 10 and match 3 to season 20. Removing player 4 from season
    // 10 shortens the first list to "5", deletes the second row, whose only entry was 4, and
    // leaves the third as it was.
    void removeFromSeasonTouchesOnlyItsMatches()
    {
        Database &db = App::getConnection();
        db.exec(QStringLiteral("INSERT INTO partita (id_partita, id_stagione) VALUES (1, 10), (2, 10), (3, 20)"));
        addConsegna(db, 1, QStringLiteral("4#@5"));
        addConsegna(db, 2, QStringLiteral("4"));
        addConsegna(db, 3, QStringLiteral("4#@5"));
        DaoGiocatore::remove_giocatori_da_consegne_stagione({4}, 10, db);
        QCOMPARE(lists(), QStringList({"1:5", "3:4#@5"}));
    }

    // The removal functions must work inside a transaction opened by the caller and must not
    // commit it, because a larger operation may still have to undo them.
    void removalFollowsCallersTransaction()
    {
        Database &db = App::getConnection();
        db.exec(QStringLiteral("INSERT INTO partita (id_partita, id_stagione) VALUES (1, 10)"));
        addConsegna(db, 1, QStringLiteral("4#@5"));
        addConsegna(db, 1, QStringLiteral("4"));
        {
            Transaction tx(db);
            // This call turns the first list into "5" and deletes the second row; the next call
            // removes 5 and so deletes the first row too. Both a changed and a deleted row are
            // therefore waiting for the rollback.
            DaoGiocatore::remove_giocatori_da_consegne_stagione({4}, 10, db);
            DaoGiocatore::remove_giocatori_da_consegne_partita({5}, 1, db);
            QVERIFY(db.inTransaction());
            // Read on the same connection, so the uncommitted deletions are already visible here.
            QVERIFY(lists().isEmpty());
        } // rolled back
        QCOMPARE(lists(), QStringList({"1:4#@5", "1:4"}));
    }

    // The id arrives as text. "2E" has to give an empty name although row 2 exists, so the E is
    // not stripped and the text must be a number as a whole. The stored name has quotes and a
    // semicolon to show that it comes back unchanged.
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
        Database &db = App::getConnection();
        Statement st = db.prepare(
            QStringLiteral("INSERT INTO convocati_esterni (id_convocato, id_partita, cognomenome) VALUES (?, 1, ?)"));
        st.bind(1, 1).bind(2, QStringLiteral("Rossi Mario")).exec();
        // The statement has to be reset before it can be bound and run a second time.
        st.reset();
        st.bind(1, 2).bind(2, QStringLiteral("D'Amico \"Toto\"; Luca")).exec();
        QCOMPARE(DaoGiocatore::getNomeConvEstById(id), expected);
    }

    // Trainings and matches are listed by the ids of seasonCalendar(). Training 4 appears in no
    // row, since it belongs to season 2 and the player joins season 1.
    void insertFromFirstDay_data()
    {
        QTest::addColumn<QDateTime>("firstDay");
        QTest::addColumn<int>("attivo");
        QTest::addColumn<QStringList>("trainings");
        QTest::addColumn<QStringList>("matches");
        const QDate day(2024, 3, 5);
        // The day itself counts from its start, whatever hour the first day carries.
        QTest::newRow("afternoon of a training day")
            << QDateTime(day, QTime(15, 30)) << 1 << QStringList{"2", "3"} << QStringList{"12", "13"};
        // With attivo 0 the same rows are expected as for an active player: the flag is stored but
        // does not stop the attendance and call-up rows from being made.
        QTest::newRow("withdrawn player too")
            << QDateTime(day, QTime(0, 0)) << 0 << QStringList{"2", "3"} << QStringList{"12", "13"};
        QTest::newRow("before everything") << QDateTime(QDate(2023, 9, 1), QTime(12, 0)) << 1
                                           << QStringList{"1", "2", "3"} << QStringList{"11", "12", "13"};
        QTest::newRow("after everything")
            << QDateTime(QDate(2024, 3, 7), QTime(0, 0)) << 1 << QStringList() << QStringList();
    }

    // Inserting a player also creates his attendance row for each training and his call-up row for
    // each match of the season, from the start of the first day on.
    void insertFromFirstDay()
    {
        QFETCH(QDateTime, firstDay);
        QFETCH(int, attivo);
        QFETCH(QStringList, trainings);
        QFETCH(QStringList, matches);
        // The calendar must be in place before the insert, because the player's rows are made for
        // the trainings and matches found at that moment.
        seasonCalendar(App::getConnection());
        const int id = DaoGiocatore::insert_giocatore(
            1, row(QStringLiteral("Mario"), QStringLiteral("Rossi"), 2010, attivo), firstDay);
        QVERIFY(id > 0);
        QStringList expectedTrainings;
        // The starting values of an attendance row: present, bib 0 and no vote. Training 2 and
        // player 1 give "2|1|1|0|NULL"; the vote must be NULL and not 0 or empty text.
        for (const QString &t : trainings)
            expectedTrainings << t + QStringLiteral("|") + QString::number(id) + QStringLiteral("|1|0|NULL");
        QCOMPARE(column(QStringLiteral("SELECT id_allenamento, id_giocatore, presente, casacca, voto_borg "
                                       "FROM presenze_allenamento ORDER BY id_allenamento")),
                 expectedTrainings);
        QStringList expectedMatches;
        // The starting values of a call-up row: number 0, position -2 and no minutes played, so
        // match 12 and player 1 give "12|1|0|-2|0".
        for (const QString &m : matches)
            expectedMatches << m + QStringLiteral("|") + QString::number(id) + QStringLiteral("|0|-2|0");
        QCOMPARE(column(QStringLiteral("SELECT id_partita, id_giocatore, numero, pos0_21, minuti_giocati "
                                       "FROM convocati ORDER BY id_partita")),
                 expectedMatches);
        QCOMPARE(column(QStringLiteral("SELECT attivo FROM giocatore")), QStringList{QString::number(attivo)});
    }

    // The player and his calendar rows are one unit: a failure at any statement must return -1,
    // close the transaction and leave the three tables empty.
    void insertFailureKeepsNothing()
    {
        Database &db = App::getConnection();
        seasonCalendar(db);
        const QDateTime from(QDate(2024, 3, 4), QTime(0, 0));
        // Fail each statement in turn, up to the commit: nothing of the player may be kept.
        int id = -1;
        // The helper takes three callbacks: the operation to try, the test for success, and the
        // checks to make after a failed try. The id is assigned afresh in each try, so -1 marks a
        // failed one. A transaction left open would show in the first check.
        const int failAt = TestEnv::failEachStatement(
            [&] {
                id = DaoGiocatore::insert_giocatore(1, row(QStringLiteral("Mario"), QStringLiteral("Rossi")), from);
            },
            [&] { return id != -1; },
            [&] {
                QVERIFY(!db.inTransaction());
                QCOMPARE(column(QStringLiteral("SELECT (SELECT count(*) FROM giocatore) || (SELECT count(*) FROM "
                                               "presenze_allenamento) || (SELECT count(*) FROM convocati)")),
                         QStringList{"000"});
            });
        QVERIFY(failAt > 10); // every insert was among the failure points
        // After the try that succeeds, the three counts joined as text read "133": one player,
        // three trainings and three matches, since the first day is 4 March and takes in the whole
        // season 1 calendar.
        QCOMPARE(column(QStringLiteral("SELECT (SELECT count(*) FROM giocatore) || (SELECT count(*) FROM "
                                       "presenze_allenamento) || (SELECT count(*) FROM convocati)")),
                 QStringList{"133"});
    }

    // Only the first character is raised and all the rest lowered, so "DE ROSSI" becomes "De
    // rossi" and not "De Rossi". A name that starts with a quote has no letter to raise and stays
    // as it is. Accented letters follow the same rule.
    void namesStoredAsTyped_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<QString>("storedNome");
        QTest::addColumn<QString>("storedCognome");
        QTest::newRow("capitals lowered") << "MARIO"
                                          << "DE ROSSI"
                                          << "Mario"
                                          << "De rossi";
        QTest::newRow("apostrophe") << "luca"
                                    << "d'amico"
                                    << "Luca"
                                    << "D'amico";
        QTest::newRow("quotes and semicolon") << str("\"toto\"; drop table giocatore") << "o'neil; --"
                                              << str("\"toto\"; drop table giocatore") << "O'neil; --";
        QTest::newRow("accents") << str("nicolò") << str("ÈRCOLI") << str("Nicolò") << str("Èrcoli");
        QTest::newRow("empty stays empty") << ""
                                           << ""
                                           << ""
                                           << "";
    }

    // Sends quotes, semicolons and SQL words through an insert and an update and expects them back
    // as plain text, with only the two names changed in case.
    void namesStoredAsTyped()
    {
        QFETCH(QString, nome);
        QFETCH(QString, cognome);
        QFETCH(QString, storedNome);
        QFETCH(QString, storedCognome);
        QVariantMap r = row(nome, cognome, QString());
        r[QStringLiteral("Ruolo")] = QStringLiteral("Mezza punta'; \"x\"");
        r[QStringLiteral("Telefono")] = QStringLiteral("'; DELETE FROM giocatore; --");
        const int id = DaoGiocatore::insert_giocatore(3, r, QDateTime::currentDateTime());
        QVERIFY(id > 0);
        QList<Giocatore> players = DaoGiocatore::getGiocatoriByIdStagione(3);
        QCOMPARE(players.size(), 1);
        QCOMPARE(players[0].getId(), id);
        QCOMPARE(players[0].getIdStagione(), 3);
        QCOMPARE(players[0].getNome(), storedNome);
        QCOMPARE(players[0].getCognome(), storedCognome);
        QCOMPARE(players[0].getAnno(), 0); // an empty year is stored as 0
        QCOMPARE(players[0].getRuolo(), r.value(QStringLiteral("Ruolo")).toString());
        QCOMPARE(players[0].getTelefono(), r.value(QStringLiteral("Telefono")).toString());

        // A change goes through the same capitalisation and binds everything as well.
        r[QStringLiteral("Id")] = id;
        r[QStringLiteral("Nome")] = nome + QStringLiteral("'");
        r[QStringLiteral("Cognome")] = QStringLiteral("X") + cognome;
        r[QStringLiteral("Anno")] = QStringLiteral("2011");
        r[QStringLiteral("Attivo")] = 0;
        QCOMPARE(DaoGiocatore::modifica_giocatore(r), 0);
        players = DaoGiocatore::getGiocatoriByIdStagione(3);
        // An empty first name becomes a lone quote. Otherwise the added quote comes last and has
        // no case, so the stored name is the earlier one plus the quote.
        QCOMPARE(players[0].getNome(), nome.isEmpty() ? QStringLiteral("'") : storedNome + QStringLiteral("'"));
        // The X is now the first character, so the whole old surname is lowered: "DE ROSSI" is
        // stored as "Xde rossi".
        QCOMPARE(players[0].getCognome(), QStringLiteral("X") + cognome.toLower());
        QCOMPARE(players[0].getAnno(), 2011);
        QCOMPARE(players[0].isAttivo(), 0);
    }

    // Rows are written by SQL without some columns, to show what the entity reports when a value
    // was never stored: active 1, no photo, no marks and empty texts.
    void squadOrderAndDefaults()
    {
        // Byte order of the surname: capitals before small letters; other seasons left out.
        App::getConnection().exec(QStringLiteral(
            "INSERT INTO giocatore (id_giocatore, id_stagione, nome, cognome, anno, ruolo, telefono) VALUES "
            "(1, 1, 'A', 'bianchi', 2010, 'Portiere', NULL), (2, 1, 'B', 'Zeta', 2010, 'Difensore', '1'), "
            "(3, 1, 'C', 'Alfa', 2011, 'Esterno', '2'), (4, 2, 'D', 'Aaa', 2011, 'Esterno', '3')"));
        const QList<Giocatore> players = DaoGiocatore::getGiocatoriByIdStagione(1);
        QStringList surnames;
        for (const Giocatore &g : players)
            surnames << g.getCognome();
        QCOMPARE(surnames, QStringList({"Alfa", "Zeta", "bianchi"}));
        // Index 2 is "bianchi", last because a small b sorts after a capital Z; it is the row with
        // the NULL phone.
        const Giocatore &keeper = players.at(2);
        QCOMPARE(keeper.getTelefono(), QString()); // none stored
        QCOMPARE(keeper.isAttivo(), 1);
        QVERIFY(keeper.getFoto().isNull());
        QCOMPARE(keeper.getValutazione().size(), 0);
        QCOMPARE(keeper.getValutazioneFree(), QString());
    }

    // Photo and marks are kept as text in the player's row, so this test covers the way there and
    // back for both.
    void photoAndMarksRoundTrip()
    {
        const int id = DaoGiocatore::insert_giocatore(1, row(QStringLiteral("Mario"), QStringLiteral("Rossi")),
                                                      QDateTime::currentDateTime());
        QImage photo(2, 1, QImage::Format_ARGB32);
        photo.setPixel(0, 0, qRgba(10, 20, 30, 255));
        // Red, green and blue all differ here, so swapped channels would show up in the pixel
        // comparison below.
        photo.setPixel(1, 0, qRgba(200, 100, 0, 255));
        QCOMPARE(DaoGiocatore::modifica_foto_giocatore(id, ImgUtility::BmpDataToString(photo)), 0);
        // A half mark and a -1 among whole marks check that fractions and unset items both survive
        // storage at their own positions.
        const MyDict m = marks({180, 72}, {{6, 6.5, -1, 8}});
        QCOMPARE(DaoGiocatore::saveValutazione(id, m, QStringLiteral("Buon piede; \"tenace\"")), 0);

        Giocatore g = DaoGiocatore::getGiocatoriByIdStagione(1).at(0);
        QCOMPARE(g.getFoto().size(), QSize(2, 1));
        QCOMPARE(g.getFoto().pixel(1, 0), photo.pixel(1, 0));
        QCOMPARE(g.getValutazione().get(QStringLiteral("0")).toList(), (QVariantList{180, 72}));
        QCOMPARE(g.getValutazione().get(QStringLiteral("1")).toList(), (QVariantList{6, 6.5, -1, 8}));
        QCOMPARE(g.getValutazioneFree(), QStringLiteral("Buon piede; \"tenace\""));

        // An empty text clears the photo, and the next read gives a null image.
        QCOMPARE(DaoGiocatore::modifica_foto_giocatore(id, QString()), 0);
        QVERIFY(DaoGiocatore::getGiocatoriByIdStagione(1).at(0).getFoto().isNull());
    }

    // The squad read carries only whether a photo is stored; the picture is read when asked for, so
    // a player read before a photo change shows the stored photo, and his clone shows none.
    void photoIsReadWhenAskedFor()
    {
        const int id = DaoGiocatore::insert_giocatore(1, row(QStringLiteral("Mario"), QStringLiteral("Rossi")),
                                                      QDateTime::currentDateTime());
        QVERIFY(!DaoGiocatore::getGiocatoriByIdStagione(1).at(0).hasFoto());
        QCOMPARE(
            DaoGiocatore::modifica_foto_giocatore(id, ImgUtility::BmpDataToString(QImage(3, 2, QImage::Format_ARGB32))),
            0);
        // This entity is read while the 3x2 photo is stored. The photo is then replaced by a 5x4
        // one, and the entity reports 5x4: it kept no picture from its own read. The sizes are
        // what tells the two images apart.
        const Giocatore g = DaoGiocatore::getGiocatoriByIdStagione(1).at(0);
        QVERIFY(g.hasFoto());
        QCOMPARE(
            DaoGiocatore::modifica_foto_giocatore(id, ImgUtility::BmpDataToString(QImage(5, 4, QImage::Format_ARGB32))),
            0);
        QCOMPARE(g.getFoto().size(), QSize(5, 4));
        QVERIFY(!g.clone().hasFoto());
        QVERIFY(g.clone().getFoto().isNull());
        // No player has the next id, so the lookup gives a null image and not an error.
        QCOMPARE(DaoGiocatore::getFotoGiocatore(id + 1), QImage());
    }

    // A photo text from someone else's backup that no photo frame could have made: the player is
    // read all the same, without a photo, and his team-mates keep theirs.
    void oversizedPhotoReadsAsNone()
    {
        const int rossi = DaoGiocatore::insert_giocatore(1, row(QStringLiteral("Mario"), QStringLiteral("Rossi")),
                                                         QDateTime::currentDateTime());
        const int verdi = DaoGiocatore::insert_giocatore(1, row(QStringLiteral("Luca"), QStringLiteral("Verdi")),
                                                         QDateTime::currentDateTime());
        // The photo bytes are a four-byte width, high byte first, followed by four bytes per
        // pixel. At width 1 each row takes four bytes, so PHOTO_MAX_SIDE + 1 rows need that many
        // times four plus the header. The height is not stored but follows from the length.
        QByteArray tall(4 + (ImgUtility::PHOTO_MAX_SIDE + 1) * 4, char(0xff));
        tall[0] = tall[1] = tall[2] = 0;
        tall[3] = 1; // width 1, one row more than any photo has
        // The write succeeds because the photo text is not judged when it is saved; the size limit
        // takes effect on reading.
        QCOMPARE(DaoGiocatore::modifica_foto_giocatore(rossi, CompressedText::encode(tall)), 0);
        QImage face(262, 350, QImage::Format_ARGB32);
        face.fill(Qt::darkCyan);
        QCOMPARE(DaoGiocatore::modifica_foto_giocatore(verdi, ImgUtility::BmpDataToString(face)), 0);

        const QList<Giocatore> players = DaoGiocatore::getGiocatoriByIdStagione(1);
        QCOMPARE(players.size(), 2);
        // The squad comes sorted by surname, so Rossi, with the unusable photo, is read before
        // Verdi, whose photo must still come out whole.
        QCOMPARE(players.at(0).getCognome(), QStringLiteral("Rossi"));
        QVERIFY(players.at(0).getFoto().isNull());
        QCOMPARE(players.at(1).getFoto().size(), QSize(262, 350));
    }

    // Text that cannot be decoded counts as no value: both players stay in the squad, with a null
    // photo and empty marks. Player 1 has text in no valid format, while player 2 has a photo that
    // unpacks but describes no picture, and empty marks.
    void unreadableTextsGiveEmptyValues()
    {
        // Player 2's photo is a sound zlib stream of four zero bytes: a width of 0.
        App::getConnection().exec(QStringLiteral(
            "INSERT INTO giocatore (id_giocatore, id_stagione, nome, cognome, foto, valutazione) VALUES "
            "(1, 1, 'A', 'Uno', 'not a photo', 'not marks'), (2, 1, 'B', 'Due', 'eJxjYGBgAAAABAAB', '')"));
        const QList<Giocatore> players = DaoGiocatore::getGiocatoriByIdStagione(1);
        QCOMPARE(players.size(), 2);
        for (const Giocatore &g : players) {
            QVERIFY(g.getFoto().isNull());
            QCOMPARE(g.getValutazione().size(), 0);
        }
    }

    // The three update functions report a database error as -1 and leave the stored player alone.
    void writesFailWithMinusOne()
    {
        Database &db = App::getConnection();
        const int id = DaoGiocatore::insert_giocatore(1, row(QStringLiteral("Mario"), QStringLiteral("Rossi")),
                                                      QDateTime::currentDateTime());
        QVariantMap r = row(QStringLiteral("Luigi"), QStringLiteral("Verdi"));
        r[QStringLiteral("Id")] = id;
        // The failure is armed again before each write, so every one of the three calls meets its
        // own.
        db.failAfterStatements(1);
        QCOMPARE(DaoGiocatore::modifica_giocatore(r), -1);
        db.failAfterStatements(1);
        QCOMPARE(DaoGiocatore::modifica_foto_giocatore(id, QStringLiteral("x")), -1);
        db.failAfterStatements(1);
        QCOMPARE(DaoGiocatore::saveValutazione(id, marks({170, 60}, {}), QStringLiteral("x")), -1);
        // Turned off before column(), which reads through the same connection. The row must still
        // say Mario, not Luigi, and the three empty cells are empty text, since NULL would be
        // spelled out.
        db.failAfterStatements(0);
        QCOMPARE(column(QStringLiteral("SELECT nome, foto, valutazione, valutazione_free FROM giocatore")),
                 QStringList{"Mario|||"});
    }

    // Deleting a player takes him out of the assignment lists of his season in the same unit as
    // the deletion, but leaves his attendance, call-ups and test votes in place.
    void deletePlayer()
    {
        Database &db = App::getConnection();
        seasonCalendar(db);
        const QDateTime from(QDate(2024, 3, 1), QTime(0, 0));
        const int a = DaoGiocatore::insert_giocatore(1, row(QStringLiteral("A"), QStringLiteral("Uno")), from);
        const int b = DaoGiocatore::insert_giocatore(1, row(QStringLiteral("B"), QStringLiteral("Due")), from);
        db.exec(QStringLiteral("INSERT INTO partita (id_partita, id_stagione) VALUES (21, 2)"));
        const QString both = QString::number(a) + QStringLiteral("#@") + QString::number(b);
        // Three cases at once: in match 11 the list keeps b, in match 12 it held only a and its
        // row must go, and match 21 is in season 2 and must keep both names.
        addConsegna(db, 11, both);
        addConsegna(db, 12, QString::number(a));
        addConsegna(db, 21, both); // another season's match
        db.exec(QStringLiteral("INSERT INTO sessione_test (id_sessione, id_test, name) VALUES (1, 1, 'S');"
                               "INSERT INTO voto_test (id_sessione, id_giocatore, voto) VALUES (1, %1, '4.5___')")
                    .arg(a));

        // Fail each statement in turn: the player and every list stay as they were.
        int result = -1;
        // The operation is repeated until it returns 0. After each failed try the result must be
        // -1, with both players and all three lists as before, which holds only if the list
        // changes and the deletion are rolled back together.
        const int failAt = TestEnv::failEachStatement(
            [&] { result = DaoGiocatore::elimina_giocatore(a, 1); }, [&] { return result == 0; },
            [&] {
                QCOMPARE(result, -1);
                QCOMPARE(DaoGiocatore::getGiocatoriByIdStagione(1).size(), 2);
                QCOMPARE(lists(), QStringList({"11:" + both, "12:" + QString::number(a), "21:" + both}));
            });
        QVERIFY(failAt > 5);
        const QList<Giocatore> left = DaoGiocatore::getGiocatoriByIdStagione(1);
        QCOMPARE(left.size(), 1);
        QCOMPARE(left[0].getId(), b);
        QCOMPARE(lists(), QStringList({"11:" + QString::number(b), "21:" + both}));
        // The player's history stays for the totals.
        const QString where = QStringLiteral(" WHERE id_giocatore = ") + QString::number(a);
        // Both counts are 3 because his first day, 1 March, lies before all three trainings and
        // all three matches of season 1.
        QCOMPARE(column(QStringLiteral("SELECT count(*) FROM presenze_allenamento") + where), QStringList{"3"});
        QCOMPARE(column(QStringLiteral("SELECT count(*) FROM convocati") + where), QStringList{"3"});
        QCOMPARE(column(QStringLiteral("SELECT count(*) FROM voto_test") + where), QStringList{"1"});
    }

    // The columns are surname, first name, then the three forms built from them. The short form
    // lowers the surname after its first character and cuts the first name to an initial with a
    // dot, except that a one-letter name is left without one. The compact form drops blanks, tabs
    // and both kinds of slash but keeps case, dots and apostrophes.
    void derivedNames_data()
    {
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("cognomeNome");
        QTest::addColumn<QString>("puntato");
        QTest::addColumn<QString>("compact");
        QTest::newRow("blanks") << "De Rossi"
                                << "Gian Luca"
                                << "De Rossi Gian Luca"
                                << "De rossi G."
                                << "DeRossiGianLuca";
        QTest::newRow("one letter") << "Rossi"
                                    << "M"
                                    << "Rossi M"
                                    << "Rossi M"
                                    << "RossiM";
        QTest::newRow("tab and apostrophe") << "D'Amico\t"
                                            << "Luca"
                                            << "D'Amico\t Luca"
                                            << "D'amico\t L."
                                            << "D'AmicoLuca";
        // Path separators would make the snapshot name leave the season folder.
        QTest::newRow("slashes") << "../../Rossi"
                                 << "A\\B/C"
                                 << "../../Rossi A\\B/C"
                                 << "../../rossi A."
                                 << "....RossiABC";
    }

    // Both file names are a fixed prefix plus the compact form, so whatever that form removes
    // cannot reach a file name: "../../Rossi" with "A\B/C" gives "Voti_....RossiABC", with no
    // folder part.
    void derivedNames()
    {
        QFETCH(QString, cognome);
        QFETCH(QString, nome);
        QFETCH(QString, cognomeNome);
        QFETCH(QString, puntato);
        QFETCH(QString, compact);
        const Giocatore g(1, 1, nome, cognome, 2010, QStringLiteral("Difensore"), QString(), 1);
        QCOMPARE(g.getCognomeNome(), cognomeNome);
        QCOMPARE(g.getCognNomPuntato(), puntato);
        QCOMPARE(g.getCognNomCompact(), compact);
        QCOMPARE(g.getFilenameValutazione(), QStringLiteral("Voti_") + compact);
        QCOMPARE(g.getFilenameStatPresenze(QStringLiteral("_partite")),
                 QStringLiteral("Scheda_") + compact + QStringLiteral("_partite"));
    }

    // A clone keeps the identity and personal data, and loses the photo, the marks and the free
    // text even when the source holds all three in memory.
    void cloneDropsPhotoAndMarks()
    {
        const Giocatore g(7, 3, QStringLiteral("Mario"), QStringLiteral("Rossi"), 2009, QStringLiteral("Portiere"),
                          QStringLiteral("333"), 0, QImage(4, 4, QImage::Format_ARGB32), marks({180, 70}, {}),
                          QStringLiteral("bravo"));
        const Giocatore c = g.clone();
        QCOMPARE(c.getId(), 7);
        QCOMPARE(c.getIdStagione(), 3);
        QCOMPARE(c.getCognomeNome(), QStringLiteral("Rossi Mario"));
        QCOMPARE(c.getAnno(), 2009);
        QCOMPARE(c.getRuolo(), QStringLiteral("Portiere"));
        QCOMPARE(c.getTelefono(), QStringLiteral("333"));
        QCOMPARE(c.isAttivo(), 0);
        QVERIFY(c.getFoto().isNull());
        QCOMPARE(c.getValutazione().size(), 0);
        QCOMPARE(c.getValutazioneFree(), QString());
    }

    // The expected number is the share of filled entries as a percentage, cut and not rounded: 12
    // of 23 is 52.17 and gives 52, 10 of 24 is 41.67 and gives 41. The role matters because it
    // sets how many entries there are.
    void statoValutazione_data()
    {
        QTest::addColumn<QString>("ruolo");
        QTest::addColumn<QVariantList>("fisico");
        QTest::addColumn<QList<QVariantList>>("categories");
        QTest::addColumn<int>("expected");
        // A -1 is an item without a mark. In the row that uses this list only the height of 180
        // counts, as a weight of 0 is not filled either: 1 of 23 gives 4.
        const QVariantList none{-1, -1, -1, -1};
        QTest::newRow("new player") << "Difensore" << QVariantList() << QList<QVariantList>() << 0;
        // 23 entries: 2 + 4 + 3 + 11 + 3; height, weight and ten marks.
        QTest::newRow("twelve of 23") << "Difensore" << QVariantList{180, 70}
                                      << QList<QVariantList>{{6, 7, 8, 9}, {6, 6, 6}, {5, 5, 5}} << 52;
        QTest::newRow("no marks and zero weight")
            << "Difensore" << QVariantList{180, 0} << QList<QVariantList>{none, {-1, -1, -1}} << 4;
        // The goalkeeper structure has four items under "2": 24 entries.
        QTest::newRow("goalkeeper") << "Portiere" << QVariantList{180, 70}
                                    << QList<QVariantList>{{6, 7, 8, 9}, {6, 6, 6, 6}} << 41;
        // Marks of a longer structure: items beyond the current structure count nothing.
        QTest::newRow("saved under a longer structure")
            << "Difensore" << QVariantList{0, 0} << QList<QVariantList>{{6, 7, 8, 9, 10, 10}, {}, {}, {}, {9, 9}} << 17;
        // One of the two physical values and one of the two marks are numbers, so 2 of 23 entries
        // count and 8.69 is cut to 8.
        QTest::newRow("text marks count nothing") << "Difensore" << QVariantList{QStringLiteral("x"), 70}
                                                  << QList<QVariantList>{{QStringLiteral("s.v."), 7}} << 8;
    }

    void statoValutazione()
    {
        QFETCH(QString, ruolo);
        QFETCH(QVariantList, fisico);
        QFETCH(QList<QVariantList>, categories);
        QFETCH(int, expected);
        // When both parts are empty the player gets no dictionary at all, as for someone never
        // rated, and not one with an empty "0" entry.
        const std::optional<MyDict> m =
            fisico.isEmpty() && categories.isEmpty() ? std::nullopt : std::optional<MyDict>(marks(fisico, categories));
        const Giocatore g(1, 1, QStringLiteral("A"), QStringLiteral("B"), 2010, ruolo, QString(), 1, QImage(), m);
        QCOMPARE(g.getStatoValutazione(), expected);
    }

private:
    // Owned for the length of one test: set in init(), released in cleanup().
    std::unique_ptr<TestEnv> m_env;
};

// Starts the tests with a QCoreApplication and no GUI; QImage works without one. The .moc include
// that follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDaoGiocatore)
#include "tst_daogiocatore.moc"

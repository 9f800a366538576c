/*
 * Checks the match data access class against a real SQLite database, comparing what its calls
 * return with what raw SQL finds in the tables. QTest runs init() before and cleanup() after each
 * test, so the tests can expect exact ids, match numbers and row counts. The free helpers add
 * players, build season and match objects, and turn tables or assignments into text that is easy
 * to compare. Failure tests hand a write to failEveryStatement(), which arms the connection's
 * failure counter and compares dumps taken around each attempt. Helpers, data access class and
 * failure counter share the one connection that db() returns, so the order of arming, writing and
 * reading matters.
 */
#include "App.h"
#include "Database.h"
#include "DbError.h"
#include "Statement.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoPartita.h"
#include "entity/Giocatore.h"
#include "entity/Stagione.h"

#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace {

// Season id of most rows here; tests that need a second season use Season + 1.
const int Season = 1;

// The year is fixed at 2015 and the time defaults to 15:00, so two calls with the same month and
// day give equal kick-offs.
QDateTime at(int month, int day, int hour = 15, int minute = 0)
{
    return QDateTime(QDate(2015, month, day), QTime(hour, minute));
}

Database &db()
{
    return App::getConnection();
}

// Writes the row directly with SQL, so a test decides `attivo` itself. The id is read from the
// connection's last insert, so it must be fetched before another insert runs.
int addPlayer(const QString &cognome, const QString &nome, int attivo = 1, int season = Season)
{
    Statement st = db().prepare(QStringLiteral(
        "INSERT INTO giocatore (id_stagione, nome, cognome, anno, ruolo, telefono, attivo) VALUES (?, ?, ?, 2000, "
        "'Attaccante', '', ?)"));
    st.bind(1, season).bind(2, nome).bind(3, cognome).bind(4, attivo).exec();
    return int(db().lastInsertId());
}

// Builds only the object, no row. The id should come from addPlayer(), because a call-up without a
// giocatore row is left out when a match is read. The flag here is separate from the one in the
// row, so a test with inactive players sets both.
Giocatore player(int id, int attivo = 1)
{
    return Giocatore(id, Season, QStringLiteral("Nome"), QStringLiteral("Cognome"), 2000, QStringLiteral("Attaccante"),
                     QString(), attivo);
}

// Builds the season object in memory; this helper writes no row for it.
Stagione season(const QList<Giocatore> &giocatori = {}, int id = Season)
{
    return Stagione(id, 2015, 5, QString(), QStringLiteral("Club"), 2, giocatori);
}

// Goes through the real insert and returns the match it gives back. The meeting time is one hour
// before kick-off: 15:30 gives 14:30, which the Julian day test relies on.
Partita newMatch(const QDateTime &when, const QList<Giocatore> &giocatori = {}, unsigned tipo = 1, int n = 11,
                 int seasonId = Season)
{
    const std::optional<Partita> p = DaoPartita::insertPartita(
        season(giocatori, seasonId), when, QStringLiteral("Campo"), QString(), QStringLiteral("Casa"),
        QStringLiteral("Ospite"), QStringLiteral("Bar"), when.addSecs(-3600), tipo, n);
    // QVERIFY leaves a function with a plain return, which does not fit one that returns a value,
    // so a failed setup ends the run with qFatal.
    if (!p)
        qFatal("insertPartita failed");
    return *p;
}

QString scalar(const QString &sql)
{
    Statement st = db().prepare(sql);
    return st.step() ? st.value(0).toString() : QStringLiteral("<none>");
}

// Every row of the match tables, for comparing the database before and after a failed write.
QString dump()
{
    QString out;
    // sqlite_sequence holds the last ids given out for AUTOINCREMENT tables, so an attempt that
    // used up an id shows as a change even if its rows are gone.
    for (const char *table : {"partita", "convocati", "convocati_esterni", "consegna", "sqlite_sequence"}) {
        // Sorting by the first two columns keeps the text independent of the order in which SQLite
        // happens to return the rows.
        Statement st = db().prepare(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(QLatin1String(table)));
        while (st.step()) {
            out += QLatin1String(table) + QLatin1Char(':');
            for (int c = 0; c < st.columnCount(); ++c)
                out += QLatin1Char('|') + st.value(c).toString();
            out += QLatin1Char('\n');
        }
    }
    return out;
}

// Makes the Nth statement of `write` fail, for N = 1, 2, ... until the write gets through. Each failed
// attempt must report failure and leave the database exactly as it was. Gives the number of failures.
int failEveryStatement(const std::function<bool()> &write)
{
    // The limit stops the loop if the write goes on failing; the function then gives -1, as it
    // does for a changed database.
    for (int n = 1; n < 1000; ++n) {
        // dump() runs statements on the same connection, so it has to come before the counter is
        // armed, or its own reads would be counted.
        const QString before = dump();
        db().failAfterStatements(n);
        bool ok = false;
        bool threw = false;
        try {
            ok = write();
        } catch (const DbError &) {
            threw = true; // a read after the commit failed: the write itself went through
        }
        // Zero switches the counter off before the second dump, which could otherwise hit the
        // failure itself.
        db().failAfterStatements(0);
        // Attempt n got through, so n - 1 attempts failed before it. If statements 1 to 5 each
        // make the write fail, attempt 6 succeeds and the result is 5.
        if (ok || threw)
            return n - 1;
        // Reached only when the write answered false. The -1 is below each caller's lower limit,
        // so the calling test fails too.
        if (dump() != before) {
            qWarning("statement %d failed and left the database changed", n);
            return -1;
        }
    }
    return -1;
}

// Gives one "type:name:players" text per assignment, in the order the read returns them, so
// comparing the list checks order as well as content.
QStringList assignmentRows(int idPartita)
{
    QStringList rows;
    // The name and the players go into one arg() call, which fills both places at once. With
    // chained calls, a name containing "%1" would be taken for a place to fill.
    for (const Consegna &c : DaoPartita::getConsegnePartita(idPartita))
        rows << QStringLiteral("%1:%2:%3").arg(c.getTipo()).arg(c.getNome(), c.getGiocatori());
    return rows;
}

// The ids are -1 because the save supplies them: consegneOrder() checks that stored assignments
// have a positive id and the id of their match.
Consegna task(const QString &nome, const QString &giocatori, unsigned tipo)
{
    return Consegna(-1, -1, nome, giocatori, tipo);
}

// Needs the outside flag as well as the id, since a squad player and an outside player can have
// the same number. The pointer leads into the match's own list, so a setter called through it
// changes the match; it must not be kept once that list changes. Gives null when there is no such
// call-up.
Convocato *findCallUp(Partita &p, int id, bool esterno)
{
    for (Convocato &c : *p.getConvocati()) {
        if (c.getId_Giocatore() == id && c.isEsterno() == esterno)
            return &c;
    }
    return nullptr;
}

} // namespace

// QTest calls each private slot as a test, apart from init(), cleanup() and the "_data" slot,
// which supplies the rows for the test of the same name.
class TestDaoPartita : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;

    // The call-ups saving scenario: three squad players and four outside players, with assignments.
    struct Scenario
    {
        // Ids from giocatore. They are numbered apart from the outside ids, so the same value can
        // occur in both groups.
        int rossi, bianchi, verdi;
        int neri, gialli, blu; // outside call-up ids
        Partita stored;        // as read back after the first save: holds the old call-up list
        QList<Convocato> next; // the new list of the save under test
    };

    // Stores the starting state in two saves, call-ups first and assignments second, because the
    // assignments name outside players by ids that exist only after the first save. The save under
    // test is prepared in `next` but not run.
    Scenario buildScenario()
    {
        Scenario s;
        s.rossi = addPlayer(QStringLiteral("Rossi"), QStringLiteral("Mario"));
        s.bianchi = addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Luca"));
        s.verdi = addPlayer(QStringLiteral("Verdi"), QStringLiteral("Gino"));
        Partita p = newMatch(at(10, 1), {player(s.rossi), player(s.bianchi), player(s.verdi)});

        QList<Convocato> first;
        // Each call-up is copied, so the match's own list stays as inserted. Rossi gets position
        // 0, Bianchi 1, and Verdi keeps the -2 that a new call-up has.
        for (Convocato c : *p.getConvocati()) {
            if (c.getId_Giocatore() == s.rossi)
                c.setPos0_21(0);
            if (c.getId_Giocatore() == s.bianchi)
                c.setPos0_21(1);
            first << c;
        }
        const int id = p.getId_Partita();
        // An id of -1 marks an outside player not stored yet. The two numbers after the name are
        // shirt and position, so these three start in positions 2, 3 and 4.
        first << Convocato(id, -1, QStringLiteral("Neri A."), 0, 2, true)
              << Convocato(id, -1, QStringLiteral("Gialli B."), 0, 3, true)
              << Convocato(id, -1, QStringLiteral("Blu C."), 0, 4, true);
        const std::optional<Partita> saved = DaoPartita::modificaConvocati(p, first);
        if (!saved)
            qFatal("first save failed");
        s.stored = *saved;
        // std::as_const picks the const overload. Outside players come back in the order stored,
        // so indexes 0, 1 and 2 are Neri, Gialli and Blu.
        const QList<const Convocato *> esterni = std::as_const(s.stored).getConvocatiEsterni();
        s.neri = esterni[0]->getId_Giocatore();
        s.gialli = esterni[1]->getId_Giocatore();
        s.blu = esterni[2]->getId_Giocatore();

        const QString r = QString::number(s.rossi), b = QString::number(s.bianchi);
        // In an assignment's player text an outside id carries the suffix "E" and entries are
        // joined by "#@". With Rossi 1, Bianchi 2 and Neri 1, the attack below is stored as
        // "1#@2#@1E".
        const QString ne = QString::number(s.neri) + 'E', gi = QString::number(s.gialli) + 'E',
                      bl = QString::number(s.blu) + 'E';
        DaoPartita::modificaConsegne(
            id, {task(QStringLiteral("Capitano"), r, 0), task(QStringLiteral("Vice capitano"), b, 1),
                 task(QStringLiteral("Attacco"), r + "#@" + b + "#@" + ne, 2), task(QStringLiteral("Difesa"), ne, 3),
                 task(QStringLiteral("Pressing"), gi + "#@" + r, 3), task(QStringLiteral("Marcatura"), bl, 3)});

        // The save under test: Bianchi to the bench, Neri uncalled, Blu to the bench, Gialli keeps
        // his starting slot with a shirt, and a new outside player arrives.
        Partita working = s.stored.clone();
        // The edits go to a clone so that `stored` keeps the old list. Bianchi moves from position
        // 1 to 11 and Blu from 4 to 12; Gialli stays at 3 and only gets shirt 9.
        findCallUp(working, s.bianchi, false)->setPos0_21(11);
        findCallUp(working, s.blu, true)->setPos0_21(12);
        findCallUp(working, s.gialli, true)->setNumero(9);
        // Leaving an outside player out of the list is how he is uncalled. Testing the id alone
        // would drop Rossi too, because he has the same number as Neri.
        for (const Convocato &c : *working.getConvocati()) {
            if (!(c.isEsterno() && c.getId_Giocatore() == s.neri))
                s.next << c;
        }
        // Shirt 14, position 13. The quotes in the name must survive the save as typed.
        s.next << Convocato(id, -1, QStringLiteral("O'Connor \"Zed\""), 14, 13, true);
        return s;
    }

private slots:
    // The environment is created before the schema calls, and adapt_db_to_sw() must answer 0
    // before a test may run.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        QVERIFY(Version::initDB());
        QCOMPARE(Version::adapt_db_to_sw(), 0);
    }
    // A failed check returns from a test at once and may leave the counter armed, so it is
    // switched off here, while the environment still exists.
    void cleanup()
    {
        db().failAfterStatements(0);
        m_env.reset();
    }

    // With no matches the next number is 1, not 0. The list reads give empty containers, while the
    // reads for a single result give an empty optional.
    void emptySeason()
    {
        QCOMPARE(DaoPartita::getNumeroPartita(Season), 1);
        QVERIFY(DaoPartita::getAllPartite(Season).isEmpty());
        QVERIFY(DaoPartita::getDaysPartite(Season).isEmpty());
        QVERIFY(!DaoPartita::getDateFirstEvent(Season));
        QVERIFY(!DaoPartita::getConsegneLastPartita(-1, Season));
        QVERIFY(!DaoPartita::getPartitaById(42));
    }

    // A match's number is its place by kick-off within its season, not the order of insertion.
    void numbersFollowKickOff()
    {
        const int m1 = newMatch(at(10, 1)).getId_Partita();
        const int m8 = newMatch(at(10, 8)).getId_Partita();
        Partita p15 = newMatch(at(10, 15));
        QCOMPARE(p15.getNumero(), 3u);
        QCOMPARE(DaoPartita::getPartitaById(m1)->getNumero(), 1u);
        QCOMPARE(DaoPartita::getPartitaById(m8)->getNumero(), 2u);

        // A match dated 4 October, written through the update path, takes number 2.
        Partita p4 = newMatch(at(12, 20));
        p4.setQuando(at(10, 4));
        QCOMPARE(DaoPartita::modificaPartita(p4)->getNumero(), 2u);
        // The kick-offs are now 1, 4, 8 and 15 October, so this match goes from 2 to 3 and the
        // last from 3 to 4, though neither was saved again. Both are read afresh because objects
        // fetched earlier hold the old number.
        QCOMPARE(DaoPartita::getPartitaById(m8)->getNumero(), 3u);
        QCOMPARE(DaoPartita::getPartitaById(p15.getId_Partita())->getNumero(), 4u);
        QCOMPARE(DaoPartita::getNumeroPartita(Season), 5);

        // The same kick-off shares a number; another season's matches do not count.
        QCOMPARE(newMatch(at(10, 8)).getNumero(), 3u);
        QCOMPARE(newMatch(at(9, 1), {}, 1, 11, Season + 1).getNumero(), 1u);
        // With 999, an id none of these matches has, the answer is 1 although the season now holds
        // five matches.
        QCOMPARE(DaoPartita::getNumeroPartita(Season, 999), 1);
    }

    // Insert and update store the same REAL Julian day, the number julianday() gives for the text.
    void dateTimesStayJulianDays()
    {
        Partita p = newMatch(at(10, 1, 15, 30));
        // Joins two type names and two comparison results into one text, so "realreal11" means
        // both columns are REAL and both equal julianday(). The parentheses are needed because ||
        // binds tighter than = in SQLite.
        const QString check =
            QStringLiteral("SELECT typeof(quando) || typeof(ritrovo_quando) || (quando = julianday('%1')) || "
                           "(ritrovo_quando = julianday('%2')) FROM partita WHERE id_partita = %3");
        const QString id = QString::number(p.getId_Partita());
        QCOMPARE(scalar(check.arg("2015-10-01 15:30", "2015-10-01 14:30", id)), QStringLiteral("realreal11"));

        p.setQuando(at(11, 2, 9, 45));
        p.setRitrovoQuando(at(11, 2, 8, 5));
        p = *DaoPartita::modificaPartita(p);
        QCOMPARE(scalar(check.arg("2015-11-02 09:45", "2015-11-02 08:05", id)), QStringLiteral("realreal11"));
        QCOMPARE(p.getQuando(), at(11, 2, 9, 45));
        QCOMPARE(p.getRitrovoQuando(), at(11, 2, 8, 5));

        // Saving call-ups also writes the kick-off held in the match object. Only that changes
        // here: the meeting time stays at 08:05 on 2 November.
        p.setQuando(at(11, 3, 10, 0));
        p = *DaoPartita::modificaConvocati(p, {});
        QCOMPARE(scalar(check.arg("2015-11-03 10:00", "2015-11-02 08:05", id)), QStringLiteral("realreal11"));

        // An invalid QDateTime is stored as SQL NULL and must come back invalid, not as some
        // default date.
        p.setRitrovoQuando(QDateTime()); // no meeting time
        p = *DaoPartita::modificaPartita(p);
        QVERIFY(!p.getRitrovoQuando().isValid());
        QCOMPARE(scalar("SELECT typeof(ritrovo_quando) FROM partita WHERE id_partita = " + id), QStringLiteral("null"));
    }

    // Each row gives the players' active flags in list order and the call-ups expected. In "first
    // inactive", {0, 1, 1} must give 2: skipping the first player must not stop those after him.
    void insertCallsUpActivePlayersOnly_data()
    {
        QTest::addColumn<QList<int>>("attivi");
        QTest::addColumn<int>("rows");
        QTest::newRow("no players") << QList<int>{} << 0;
        QTest::newRow("only inactive") << QList<int>{0, 0} << 0;
        QTest::newRow("first inactive") << QList<int>{0, 1, 1} << 2;
        QTest::newRow("all active") << QList<int>{1, 1, 1} << 3;
    }
    void insertCallsUpActivePlayersOnly()
    {
        QFETCH(QList<int>, attivi);
        QList<Giocatore> giocatori;
        // The same flag goes into the giocatore row and the object, so the two agree whichever one
        // the insert looks at.
        for (int a : attivi)
            giocatori << player(addPlayer(QStringLiteral("P%1").arg(giocatori.size()), QStringLiteral("X"), a), a);
        const Partita p = newMatch(at(10, 1), giocatori, 2, 7);
        QFETCH(int, rows);
        QCOMPARE(p.getConvocati()->size(), rows);
        // The whole table can be counted because this database holds a single match.
        QCOMPARE(scalar("SELECT COUNT(*) FROM convocati").toInt(), p.getConvocati()->size());
        for (const Convocato &c : *p.getConvocati()) {
            // A new call-up has position -2, outside the 0 to 21 range, and zero for shirt,
            // minutes and vote.
            QCOMPARE(c.getPos0_21(), -2);
            QCOMPARE(c.getNumero(), 0);
            QCOMPARE(c.getMinutiGiocati(), 0);
            QCOMPARE(c.getVoto(), 0.0);
            QVERIFY(!c.isEsterno());
        }
        QCOMPARE(p.getNumero(), 1u);
        QCOMPARE(p.getTipo(), 2u);
        QCOMPARE(p.getNumGiocatori(), 7);
        QVERIFY(p.isMiasquadraVisibile());
        QVERIFY(!p.isAvversarioVisibile());
        QCOMPARE(p.getPosizioneMiasquadra(), QString());
    }

    void insertFailureLeavesNothing()
    {
        // Two players, so the insert has to write call-up rows after the match row and can fail
        // between them.
        const QList<Giocatore> giocatori{player(addPlayer(QStringLiteral("A"), QStringLiteral("B"))),
                                         player(addPlayer(QStringLiteral("C"), QStringLiteral("D")))};
        const int failures = failEveryStatement([&] {
            return DaoPartita::insertPartita(season(giocatori), at(10, 1), QStringLiteral("Campo"), QString(),
                                             QStringLiteral("Casa"), QStringLiteral("Ospite"), QString(), QDateTime(),
                                             1, 11)
                .has_value();
        });
        // The lower limit shows that the failures really reached the write; a result of -1, for a
        // changed database, fails here as well.
        QVERIFY2(failures >= 5, qPrintable(QString::number(failures)));
        // One match and two call-ups come from the single attempt that got through. Rows left by
        // an earlier attempt would raise the counts.
        QCOMPARE(scalar("SELECT COUNT(*) FROM partita"), QStringLiteral("1"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM convocati"), QStringLiteral("2"));
    }

    // Squad players by surname, then name, in byte order; then outside players in the order stored.
    // A call-up whose player was deleted is not read.
    void callUpsOrder()
    {
        // Capitals sort before small letters in byte order, so "rossi" comes after both "Rossi"
        // players even though Anna would precede mario by first name.
        const int rossiM = addPlayer(QStringLiteral("Rossi"), QStringLiteral("mario"));
        const int rossiSmall = addPlayer(QStringLiteral("rossi"), QStringLiteral("Anna"));
        const int rossiA = addPlayer(QStringLiteral("Rossi"), QStringLiteral("Aldo"));
        const int bianchi = addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Luca"));
        const int gone = addPlayer(QStringLiteral("Azzurri"), QStringLiteral("Ugo"));
        Partita p =
            newMatch(at(10, 1), {player(rossiM), player(rossiSmall), player(rossiA), player(bianchi), player(gone)});
        const int id = p.getId_Partita();
        // Zeta is stored before Alfa, so the order expected below cannot come from sorting outside
        // players by name. The squad players are not in this list and still keep their call-ups.
        p = *DaoPartita::modificaConvocati(p, {Convocato(id, -1, QStringLiteral("Zeta Z."), 0, -1, true),
                                               Convocato(id, -1, QStringLiteral("Alfa A."), 0, -1, true)});
        // The player is deleted with plain SQL, and the match is read again afterwards because `p`
        // was loaded while he still existed.
        db().exec(QStringLiteral("DELETE FROM giocatore WHERE id_giocatore = %1").arg(gone));

        p = *DaoPartita::getPartitaById(id);
        QStringList order;
        for (const Convocato &c : *p.getConvocati())
            order << c.getCognomeNome();
        QCOMPARE(order, QStringList({"Bianchi L.", "Rossi A.", "Rossi M.", "Rossi A.", "Zeta Z.", "Alfa A."}));
        // "rossi Anna" and "Rossi Aldo" are both shown as "Rossi A.", so only the id tells which
        // of them is in fourth place.
        QCOMPARE(p.getConvocati()->at(3).getId_Giocatore(), rossiSmall);
        QVERIFY(p.getConvocati()->at(4).getId_Giocatore() < p.getConvocati()->at(5).getId_Giocatore());
    }

    // Sets fields to values different from those newMatch() gave and compares them after a round
    // trip. Texts with quotes, and one that looks like SQL, must be stored as plain data.
    void modificaPartitaWritesTheRow()
    {
        Partita p = newMatch(at(10, 1)).clone();
        p.setLuogo(QStringLiteral("Sant'Elia \"Nord\""));
        p.setCollaboratore(QStringLiteral("D'Angelo"));
        p.setSquadraCasa(QStringLiteral("Ospiti"));
        p.setSquadraOspite(QStringLiteral("Noi"));
        p.setRitrovoLuogo(QStringLiteral("Piazza; DROP TABLE partita"));
        p.setMiasquadraVisibile(false);
        p.setAvversarioVisibile(true);
        p.setGolCasa(3);
        p.setGolOspite(2);
        p.setTipo(0);
        p.setNote(QStringLiteral("Note \"varie\""));
        p.setNoteAvversario(QStringLiteral("Gioca a 3'"));
        p.setNumGiocatori(5);
        // Five points for five players. 1.0 / 3 and 1e-7 need many digits or an exponent when
        // written as text, so a short fixed format would lose them.
        p.setPosizioneMiasquadraArray({{0.1, 0.5}, {1.0 / 3, 0.25}, {1e-7, 0.75}, {0.6, 0.25}, {0.6, 0.75}});
        p.setPosizioneAvversariArray({{0.9, 0.5}, {0.7, 0.25}, {0.7, 0.75}, {0.4, 0.25}, {0.4, 0.75}});

        const Partita back = *DaoPartita::modificaPartita(p);
        QCOMPARE(back.getLuogo(), p.getLuogo());
        QCOMPARE(back.getCollaboratore(), p.getCollaboratore());
        QCOMPARE(back.getSquadraCasa(), p.getSquadraCasa());
        QCOMPARE(back.getSquadraOspite(), p.getSquadraOspite());
        QCOMPARE(back.getRitrovoLuogo(), p.getRitrovoLuogo());
        QVERIFY(!back.isMiasquadraVisibile());
        QVERIFY(back.isAvversarioVisibile());
        QCOMPARE(back.getGolCasa(), 3u);
        QCOMPARE(back.getGolOspite(), 2u);
        QCOMPARE(back.getTipo(), 0u);
        QCOMPARE(back.getNote(), p.getNote());
        QCOMPARE(back.getNoteAvversario(), p.getNoteAvversario());
        QCOMPARE(back.getNumGiocatori(), 5);
        QCOMPARE(back.getPosizioneMiasquadraArray(), p.getPosizioneMiasquadraArray());
        QCOMPARE(back.getPosizioneAvversari(), p.getPosizioneAvversari());
        QCOMPARE(back.getId_Stagione(), Season);
        // Still one row: the save changed the existing match and did not add a second.
        QCOMPARE(scalar("SELECT COUNT(*) FROM partita"), QStringLiteral("1"));
    }

    void modificaConvocatiPrunesAssignments()
    {
        Scenario s = buildScenario();
        const int id = s.stored.getId_Partita();
        const QString r = QString::number(s.rossi);
        const QString gi = QString::number(s.gialli) + 'E';
        QCOMPARE(s.neri, s.rossi); // squad id 1 and outside id 1 both live: "1" and "1E" must not mix
        // buildScenario() does not check its assignment save, so this confirms that all six rows
        // are there before the save under test.
        QCOMPARE(assignmentRows(id).size(), 6);

        const std::optional<Partita> back = DaoPartita::modificaConvocati(s.stored, s.next);
        QVERIFY(back);

        // Bianchi on the bench leaves the vice-captaincy (deleted: it had him alone) and the attack;
        // uncalled Neri leaves the attack and the defence (deleted); Blu on the bench loses his
        // marking task; Gialli, still a starter, keeps his place next to Rossi's "1".
        QCOMPARE(assignmentRows(id), QStringList({"3:Pressing:" + gi + "#@" + r, "2:Attacco:" + r, "0:Capitano:" + r}));

        // An outside player missing from the new list loses his row, unlike a squad player, whose
        // row stays.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM convocati_esterni WHERE id_convocato = %1").arg(s.neri)),
                 QStringLiteral("0"));
        const QList<const Convocato *> esterni = back->getConvocatiEsterni();
        QCOMPARE(esterni.size(), 3);
        // Gialli and Blu keep their ids, which the assignments refer to by number; a new id would
        // leave "Pressing" pointing at nobody.
        QCOMPARE(esterni[0]->getId_Giocatore(), s.gialli);
        QCOMPARE(esterni[0]->getNumero(), 9);
        QCOMPARE(esterni[1]->getId_Giocatore(), s.blu);
        QCOMPARE(esterni[1]->getPos0_21(), 12);
        QVERIFY(esterni[2]->getId_Giocatore() > s.blu); // the new player, with the id the database gave
        QCOMPARE(esterni[2]->getCognomeNome(), QStringLiteral("O'Connor \"Zed\""));
        QCOMPARE(esterni[2]->getNumero(), 14);
        QCOMPARE(esterni[2]->getPos0_21(), 13);

        // Squad players come back by surname: Bianchi, Rossi, Verdi. Verdi was not changed and is
        // still at -2.
        const QList<const Convocato *> interni = back->getConvocatiInterni();
        QCOMPARE(interni.size(), 3);
        QCOMPARE(interni[0]->getId_Giocatore(), s.bianchi);
        QCOMPARE(interni[0]->getPos0_21(), 11);
        QCOMPARE(interni[2]->getId_Giocatore(), s.verdi);
        QCOMPARE(interni[2]->getPos0_21(), -2);
    }

    // Each attempt passes the same old match and new list. The write touches call-ups, outside
    // players and assignments, so a failure partway must undo all of them.
    void modificaConvocatiFailureChangesNothing()
    {
        Scenario s = buildScenario();
        const int id = s.stored.getId_Partita();
        const int failures =
            failEveryStatement([&] { return DaoPartita::modificaConvocati(s.stored, s.next).has_value(); });
        QVERIFY2(failures >= 10, qPrintable(QString::number(failures)));
        QCOMPARE(assignmentRows(id).size(), 3); // the attempt that got through pruned as usual
    }

    // A season-sized save (20 squad call-ups, 2 outside, 6 assignments to prune) is one commit, and
    // whichever of its statements fails, the database is left exactly as it was.
    void fullSaveIsOneCommitOrNothing()
    {
        QList<Giocatore> squad;
        // The number is padded to two digits so that the order by surname is also the order of
        // `i`. Without it "Cognome10" would sort before "Cognome2" and the indexes below would
        // name other players.
        for (int i = 0; i < 20; ++i)
            squad << player(
                addPlayer(QStringLiteral("Cognome%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("N")));
        Partita p = newMatch(at(10, 1), squad);
        const int id = p.getId_Partita();
        QList<Convocato> first = *p.getConvocati();
        for (int i = 0; i < first.size(); ++i)
            first[i].setPos0_21(i);
        // Outside players are read after the squad, so after this save the call-up at index i also
        // has position i, from 0 to 21.
        first << Convocato(id, -1, QStringLiteral("Esterno A."), 0, 20, true)
              << Convocato(id, -1, QStringLiteral("Esterno B."), 0, 21, true);
        p = *DaoPartita::modificaConvocati(p, first);
        const QList<Convocato> stored = *p.getConvocati();
        // Turns an index of the stored list into the text an assignment uses for that player, with
        // "E" for the outside players at 20 and 21.
        auto entry = [&](int i) {
            const Convocato &c = stored.at(i);
            return QString::number(c.getId_Giocatore()) + (c.isEsterno() ? QStringLiteral("E") : QString());
        };
        QVERIFY(DaoPartita::modificaConsegne(id, {task(QStringLiteral("Capitano"), entry(0), 0),
                                                  task(QStringLiteral("Vice capitano"), entry(12), 1),
                                                  task(QStringLiteral("Attacco"), entry(9) + "#@" + entry(10), 2),
                                                  task(QStringLiteral("Inserimenti"), entry(13) + "#@" + entry(21), 2),
                                                  task(QStringLiteral("Difesa"), entry(1) + "#@" + entry(20), 3),
                                                  task(QStringLiteral("Marcatura"), entry(2), 3)}));

        // Everyone moves eleven places: the starters become the bench and leave their tasks.
        QList<Convocato> next = stored;
        // Positions 0 to 10 are starters. Indexes 0, 1, 2, 9 and 10 go to 11, 12, 13, 20 and 21
        // and lose their tasks; 12, 13, 20 and 21 go to 1, 2, 9 and 10 and keep theirs. So
        // "Difesa" keeps only index 20, and "Inserimenti" stays whole.
        for (Convocato &c : next)
            c.setPos0_21((c.getPos0_21() + 11) % 22);

        int commits = 0;
        // SQLite calls the hook when a transaction is about to commit, and a result other than 0
        // would turn the commit into a rollback. The comma expression adds to the count and then
        // gives 0.
        sqlite3_commit_hook(
            db().handle(), [](void *count) { return ++*static_cast<int *>(count), 0; }, &commits);
        const int statements = failEveryStatement([&] { return DaoPartita::modificaConvocati(p, next).has_value(); });
        // The hook holds a pointer to the local `commits`, so it is removed before that variable
        // goes away.
        sqlite3_commit_hook(db().handle(), nullptr, nullptr);
        QVERIFY2(statements > 20, qPrintable(QString::number(statements)));
        // One commit over all attempts: those that failed committed nothing, and the last did its
        // work in a single transaction.
        QCOMPARE(commits, 1);
        QCOMPARE(assignmentRows(id),
                 (QStringList{"3:Difesa:" + entry(20), "2:Inserimenti:" + entry(13) + "#@" + entry(21),
                              "1:Vice capitano:" + entry(12)}));
    }

    // Squad rows are only updated: a player missing from the list keeps his row as it was.
    void modificaConvocatiKeepsMissingSquadRows()
    {
        // Only the first player goes into the saved list, so the second shows what happens to a
        // row that is not mentioned.
        const int a = addPlayer(QStringLiteral("A"), QStringLiteral("A"));
        const int b = addPlayer(QStringLiteral("B"), QStringLiteral("B"));
        Partita p = newMatch(at(10, 1), {player(a), player(b)});
        Convocato ca = *findCallUp(p, a, false);
        ca.setPos0_21(0);
        ca.setMinutiGiocati(90);
        ca.setGol(2);
        ca.setAssist(1);
        ca.setGialli(1);
        ca.setRossi(1);
        ca.setVoto(6.5);
        const int id = p.getId_Partita();
        // Two new outside players with equal values make two rows.
        const Convocato twin(id, -1, QStringLiteral("D'Amico T."), 7, -1, true);
        // Both twins have id -1, so nothing marks them as the same person, and each is inserted.
        p = *DaoPartita::modificaConvocati(p, {ca, twin, twin});
        const Convocato *backA = findCallUp(p, a, false);
        QCOMPARE(backA->getMinutiGiocati(), 90);
        QCOMPARE(backA->getGol(), 2);
        QCOMPARE(backA->getAssist(), 1);
        QCOMPARE(backA->getGialli(), 1);
        QCOMPARE(backA->getRossi(), 1);
        QCOMPARE(backA->getVoto(), 6.5);
        // The player left out of the list keeps the position he had after the insert.
        QCOMPARE(findCallUp(p, b, false)->getPos0_21(), -2);
        QCOMPARE(std::as_const(p).getConvocatiEsterni().size(), 2);
        QCOMPARE(std::as_const(p).getConvocatiEsterni()[1]->getCognomeNome(), QStringLiteral("D'Amico T."));
    }

    // Assignments are read by type from 3 down to 0, then by name. Within types 2 and 3 they are
    // saved in the opposite order, so returning them as stored would fail.
    void consegneOrder()
    {
        const int id = newMatch(at(10, 1)).getId_Partita();
        QVERIFY(DaoPartita::getConsegnePartita(id).isEmpty());
        const std::optional<Partita> p = DaoPartita::modificaConsegne(
            id, {task(QStringLiteral("Capitano"), "1", 0), task(QStringLiteral("attacco"), "1#@2", 2),
                 task(QStringLiteral("zona"), "3", 3), task(QStringLiteral("Vice capitano"), "2", 1),
                 task(QStringLiteral("Ali"), "4", 2), task(QStringLiteral("Marcatura"), "5", 3)});
        QVERIFY(p);
        QCOMPARE(assignmentRows(id), QStringList({"3:Marcatura:5", "3:zona:3", "2:Ali:4", "2:attacco:1#@2",
                                                  "1:Vice capitano:2", "0:Capitano:1"}));
        for (const Consegna &c : DaoPartita::getConsegnePartita(id)) {
            QVERIFY(c.getId_Consegna() > 0);
            QCOMPARE(c.getId_Partita(), id);
        }
    }

    void modificaConsegneRewrites()
    {
        const int id = newMatch(at(10, 1)).getId_Partita();
        const int other = newMatch(at(10, 8)).getId_Partita();
        // This match's assignment is a control: rewriting the other match must leave it alone.
        DaoPartita::modificaConsegne(other, {task(QStringLiteral("Capitano"), "9", 0)});

        // Quotes stay as typed; equal assignments give two rows.
        const Consegna quoted = task(QStringLiteral("Marca l'ala \"destra\""), "1#@'2\"", 2);
        QVERIFY(DaoPartita::modificaConsegne(id, {quoted, quoted}));
        // The list constructor with a count gives two copies of the same text.
        QCOMPARE(assignmentRows(id), QStringList(2, "2:Marca l'ala \"destra\":1#@'2\""));

        QVERIFY(DaoPartita::modificaConsegne(id, {task(QStringLiteral("Difesa"), "3", 3)}));
        QCOMPARE(assignmentRows(id), QStringList({"3:Difesa:3"}));

        // An empty list is a valid save: it removes the match's assignments and still returns a
        // match, so it differs from the null of a failure.
        QVERIFY(DaoPartita::modificaConsegne(id, {}));
        QVERIFY(assignmentRows(id).isEmpty());
        QCOMPARE(assignmentRows(other), QStringList({"0:Capitano:9"}));
    }

    // A failed rewrite answers null, so that the editor shows its error text, and keeps the
    // assignments the match had.
    void modificaConsegneFailureAnswersNull()
    {
        const int id = newMatch(at(10, 1)).getId_Partita();
        QVERIFY(DaoPartita::modificaConsegne(id, {task(QStringLiteral("Capitano"), "1", 0)}));
        const QList<Consegna> next{task(QStringLiteral("Capitano"), "2", 0), task(QStringLiteral("Difesa"), "3", 3)};
        const int failures = failEveryStatement([&] { return DaoPartita::modificaConsegne(id, next).has_value(); });
        QVERIFY2(failures >= 4, qPrintable(QString::number(failures)));
        // The attempt that got through replaced the old captain "1" with both new assignments.
        QCOMPARE(assignmentRows(id), QStringList({"3:Difesa:3", "0:Capitano:2"}));

        // Repeats the failure with an empty list, where the save only removes rows. The third
        // statement fails, the answer is null and both assignments must still be there.
        db().failAfterStatements(3);
        QVERIFY(!DaoPartita::modificaConsegne(id, {}));
        QCOMPARE(assignmentRows(id).size(), 2);
    }

    void consegneLastPartita()
    {
        const int a = newMatch(at(10, 1)).getId_Partita();
        const int b = newMatch(at(10, 8)).getId_Partita();
        const int c = newMatch(at(10, 15)).getId_Partita();
        // This is the latest match of the season, and it has to be passed over because it has
        // nothing to offer.
        newMatch(at(10, 22)); // no assignments
        const int elsewhere = newMatch(at(12, 1), {}, 1, 11, Season + 1).getId_Partita();
        DaoPartita::modificaConsegne(a, {task(QStringLiteral("Capitano"), "1", 0)});
        DaoPartita::modificaConsegne(b, {task(QStringLiteral("Capitano"), "2", 0)});
        DaoPartita::modificaConsegne(
            c, {task(QStringLiteral("Capitano"), "3", 0), task(QStringLiteral("Difesa"), "3#@4", 3)});
        // Later than the three matches with assignments above but in another season, so it must
        // not be offered either.
        DaoPartita::modificaConsegne(elsewhere, {task(QStringLiteral("Capitano"), "8", 0)});

        // Latest-dated other match with assignments, even when it comes after the current one.
        std::optional<QList<Consegna>> offered = DaoPartita::getConsegneLastPartita(b, Season);
        QVERIFY(offered);
        QCOMPARE(offered->size(), 2);
        QCOMPARE(offered->at(0).getId_Partita(), c);
        // The defence, type 3, is read before the captain, type 0, so index 1 is the captain with
        // player "3".
        QCOMPARE(offered->at(1).getGiocatori(), QStringLiteral("3"));
        // The match asked about is left out, so for 15 October the answer is the one of 8 October.
        QCOMPARE(DaoPartita::getConsegneLastPartita(c, Season)->at(0).getId_Partita(), b);

        DaoPartita::eliminaPartitaById(c);
        QCOMPARE(DaoPartita::getConsegneLastPartita(b, Season)->at(0).getId_Partita(), a);
        QCOMPARE(assignmentRows(b), QStringList({"0:Capitano:2"})); // nothing written
    }

    void eliminaPartita()
    {
        const int p1 = addPlayer(QStringLiteral("A"), QStringLiteral("A"));
        Partita gone = newMatch(at(10, 1), {player(p1)});
        Partita kept = newMatch(at(10, 8), {player(p1)});
        // Gives both matches one row in each of the four tables; the player comes from the insert,
        // the outside player and the assignment from these calls.
        for (Partita *p : {&gone, &kept}) {
            DaoPartita::modificaConvocati(*p, {Convocato(p->getId_Partita(), -1, QStringLiteral("E."), 0, -1, true)});
            DaoPartita::modificaConsegne(p->getId_Partita(), {task(QStringLiteral("Capitano"), "1", 0)});
        }
        // Puts four counts side by side, so "1111" means one row in each table and "0000" none. A
        // single arg() fills all four places marked %1.
        const QString count = QStringLiteral("SELECT (SELECT COUNT(*) FROM partita WHERE id_partita = %1) || "
                                             "(SELECT COUNT(*) FROM convocati WHERE id_partita = %1) || "
                                             "(SELECT COUNT(*) FROM convocati_esterni WHERE id_partita = %1) || "
                                             "(SELECT COUNT(*) FROM consegna WHERE id_partita = %1)");

        // The fourth statement of the delete fails, and all four rows must still be there. The
        // call is not in a try block, so the failure must not escape as an exception. The counter
        // is not switched off, so the reads and the second delete need the failure to happen only
        // once.
        db().failAfterStatements(4);
        DaoPartita::eliminaPartitaById(gone.getId_Partita());
        QCOMPARE(scalar(count.arg(gone.getId_Partita())), QStringLiteral("1111"));

        DaoPartita::eliminaPartitaById(gone.getId_Partita());
        QCOMPARE(scalar(count.arg(gone.getId_Partita())), QStringLiteral("0000"));
        // The other match calls up the same player and must keep all its rows.
        QCOMPARE(scalar(count.arg(kept.getId_Partita())), QStringLiteral("1111"));
        QVERIFY(!DaoPartita::getPartitaById(gone.getId_Partita()));
    }

    void seasonLists()
    {
        newMatch(at(3, 5, 10, 0), {}, 0);
        newMatch(at(3, 5, 18, 0), {}, 2); // same day: one key
        newMatch(at(3, 7, 11, 0), {}, 1);
        newMatch(at(2, 1, 11, 0), {}, 1, 11, Season + 1);

        // The keys are day, month and year as text. QMap sorts them as text, so across different
        // months their order would not be the order of the dates.
        const QMap<QString, unsigned> days = DaoPartita::getDaysPartite(Season);
        QCOMPARE(days.keys(), QStringList({"05032015", "07032015"}));
        // The two matches of 5 March share a key but have types 0 and 2; either may be the one
        // kept.
        QVERIFY(days.value("05032015") == 0 || days.value("05032015") == 2);
        QCOMPARE(days.value("07032015"), 1u);

        QCOMPARE(*DaoPartita::getDateFirstEvent(Season), at(3, 5, 10, 0));

        // The list runs from the latest kick-off to the earliest, so the last entry is the 10:00
        // match of 5 March.
        const QList<Partita> all = DaoPartita::getAllPartite(Season);
        QCOMPARE(all.size(), 3);
        QCOMPARE(all[0].getQuando(), at(3, 7, 11, 0));
        QCOMPARE(all[2].getQuando(), at(3, 5, 10, 0));
        for (const Partita &p : all) {
            // Matches from this list carry no call-ups and the number 0. Code that needs either
            // has to read the match by id, and must not follow the null call-up pointer.
            QVERIFY(!p.getConvocati());
            QCOMPARE(p.getNumero(), 0u);
            QCOMPARE(p.getId_Stagione(), Season);
        }
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The include after it brings in
// the moc output, which is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDaoPartita)
#include "tst_daopartita.moc"

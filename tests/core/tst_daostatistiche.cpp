/*
 * Checks the statistics of DaoStatistiche against a season loaded from an SQL fixture, mostly by
 * comparing results as text. A data row carries a Call; run() turns it into a query, and
 * fieldsOf(), pick() and pickAll() reduce the records to "a|b|c" lines with just the fields the
 * row is about. The environment is built once and shared, so the tests must not change its data,
 * and cleanup() disarms the failure counter after each of them. The final test replaces that
 * environment with a season written through other data access classes, and so has to stay last.
 */
#include "App.h"
#include "Database.h"
#include "DbError.h"
#include "Statement.h"
#include "Symbols.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoAllenamento.h"
#include "dao/DaoPartita.h"
#include "dao/DaoStagione.h"
#include "dao/DaoStatistiche.h"
#include "entity/Stagione.h"

#include <QFile>
#include <QTest>

#include <functional>
#include <memory>

using DS = DaoStatistiche;

namespace {

// The match queries take the club's name to tell which side is its own; the fixture also has it in
// small letters.
const QString Club = QStringLiteral("ASD Rossi");
constexpr int Season = 1;
// Ids of players in the fixture. Neri belongs to another season and serves for an empty result.
constexpr int Verdi = 1, Bianchi = 2, DeSantis = 3, Neri = 5;

QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString join(const QList<int> &values)
{
    QStringList out;
    for (int v : values)
        out << QString::number(v);
    return out.join(QLatin1Char(','));
}

// Each record as its fields by name, so that a case can name the ones it is about.
QMap<QString, QString> fieldsOf(const DS::StatGiocatore &g)
{
    // The keys are the names the data rows use. A new field has to be added here before a row can
    // ask for it.
    return {{"nome", g.nome},
            {"convocazioni", QString::number(g.convocazioni)},
            {"minuti", QString::number(g.minuti)},
            {"gol", QString::number(g.gol)},
            {"assist", QString::number(g.assist)},
            {"gialli", QString::number(g.gialli)},
            {"rossi", QString::number(g.rossi)},
            {"allenamenti", QString::number(g.allenamenti)},
            {"allenamenti_perc", QString::number(g.allenamenti_perc)},
            {"count", QString::number(g.count)},
            {"count_inv", QString::number(g.count_inv)}};
}

QMap<QString, QString> fieldsOf(const DS::StatPartita &p)
{
    return {{"num", QString::number(p.num)},
            {"data", p.data},
            {"orario", p.orario},
            {"tipo", p.tipo},
            {"sq_casa", p.sq_casa},
            {"sq_osp", p.sq_osp},
            {"gol_fatti", QString::number(p.gol_fatti)},
            {"gol_subiti", QString::number(p.gol_subiti)},
            {"gialli", QString::number(p.gialli)},
            {"rossi", QString::number(p.rossi)},
            {"esito_frame", QString::number(p.esito_frame)},
            {"count", QString::number(p.count)},
            {"count_inv", QString::number(p.count_inv)}};
}

// The list of phase minutes goes through join(); media_borg is text already, and empty when there
// is no rating to average.
QMap<QString, QString> fieldsOf(const DS::StatAllenamento &a)
{
    return {{"num", QString::number(a.num)},
            {"data", a.data},
            {"orario", a.orario},
            {"luogo", a.luogo},
            {"collab", a.collab},
            {"durate", join(a.durate)},
            {"durata_tot", QString::number(a.durata_tot)},
            {"presenze", QString::number(a.presenze)},
            {"media_borg", a.media_borg},
            {"count", QString::number(a.count)},
            {"count_inv", QString::number(a.count_inv)}};
}

// Joins the fields in the order asked for, not in that of the map. An unknown name ends the run,
// because value() would return an empty text and a misspelt field could pass for an empty result.
// The two summaries are such maps already and come here directly, without fieldsOf().
QString pick(const QMap<QString, QString> &fields, const QStringList &names)
{
    QStringList out;
    for (const QString &n : names) {
        if (!fields.contains(n))
            qFatal("no field %s", qPrintable(n));
        out << fields.value(n);
    }
    return out.join(QLatin1Char('|'));
}

// Keeps the order of the records, so the expected lists check the sorting as well as the values.
template <typename Row> QStringList pickAll(const QList<Row> &rows, const QStringList &names)
{
    QStringList out;
    for (const Row &r : rows)
        out << pick(fieldsOf(r), names);
    return out;
}

// An aggregate with defaults for its last members, so a data row writes only what it needs:
// Call{"giocatori", from, to} asks for every match type. A row that sets key and order has to fill
// tipo too; it passes -1, which also selects every type.
struct Call
{
    QString op;
    QDateTime from, to;
    int tipo = Symbols::PAR_TUTTE;
    QString key = QStringLiteral("data");
    QString order = QStringLiteral("desc");
};

// Runs one of the five team operations; the summaries give one line.
QStringList run(const Call &c, const QStringList &names)
{
    // Members an operation does not take are ignored: tipo by the two on trainings, key and order
    // by the players and the summaries.
    if (c.op == "giocatori")
        return pickAll(DS::getStatGiocatori(Season, c.from, c.to, c.tipo), names);
    if (c.op == "partite")
        return pickAll(DS::getStatPartite(Season, c.from, c.to, Club, c.tipo, c.key, c.order), names);
    if (c.op == "allenamenti")
        return pickAll(DS::getStatAllenamenti(Season, c.from, c.to, c.key, c.order), names);
    if (c.op == "partiteGlob")
        return {pick(DS::getStatPartiteGlob(Season, c.from, c.to, Club, c.tipo), names)};
    if (c.op == "allenamentiGlob")
        return {pick(DS::getStatAllenamentiGlob(Season, c.from, c.to), names)};
    qFatal("no operation %s", qPrintable(c.op));
}

// The order in which the expected lines read: "5|4|2|1|1|3|1" is 5 goals scored, 4 conceded, 2
// matches won, 1 drawn, 1 lost, 3 yellow cards and 1 red.
const QStringList GlobPartite = {"golfatti", "golsubiti", "vittorie", "pareggi", "sconfitte", "gialli", "rossi"};
// The phase figures are means of the trainings' own percentages, not shares of the summed minutes.
// In "phases, the range" phase 1 has 14.3 and 33.3, which average to 24, where 11 of 73 minutes
// would give 15.
const QStringList GlobAllenamenti = {"fase1perc", "fase2perc", "fase3perc", "fase4perc", "fase5perc",
                                     "fase6perc", "fase7perc", "presenze",  "durata"};

} // namespace

// Lets a Call be a column of test data, for addColumn() and QFETCH. The macro has to stand at
// global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Call)

class TestDaoStatistiche : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;

    static Database &db() { return App::getConnection(); }

    static void loadFixture()
    {
        QFile file(TestEnv::fixture(QStringLiteral("statistiche.sql")));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("fixture missing");
        db().exec(QString::fromUtf8(file.readAll()));
    }

private slots:
    // Every operation only reads: one database serves the whole run.
    void initTestCase()
    {
        m_env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
        loadFixture();
    }
    // Needed when failureReachesCaller() stops at a failed check before its own reset: the armed
    // counter would make the next test fail too.
    void cleanup() { db().failAfterStatements(0); }
    void cleanupTestCase() { m_env.reset(); }

    // The screens pass whole days: the first at 00:00:00, the last at 23:59:59.
    void teamOperations_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("expected");

        // This range gives four matches and four trainings, the last of each at 00:00 on the 21st,
        // one second past `to`.
        const QDateTime from = at("2025-09-01 00:00:00"), to = at("2025-09-20 23:59:59");
        const QStringList nums = {"num"};

        // End bound: 00:00 of the day after is in, 00:01 is out. Match 4 and training 3 have no
        // rows: no ordinal, and the next one takes the following number.
        QTest::newRow("end bound, matches")
            << Call{"partite", from, to, -1, "data", "asc"} << QStringList{"num", "data", "orario"}
            << QStringList{"1|2025-09-13|15:00", "2|2025-09-14|10:00", "3|2025-09-17|20:30", "4|2025-09-21|00:00"};
        QTest::newRow("end bound, trainings")
            << Call{"allenamenti", from, to, -1, "data", "asc"} << QStringList{"num", "data", "orario"}
            << QStringList{"1|2025-09-02|18:00", "2|2025-09-04|18:00", "3|2025-09-09|18:00", "4|2025-09-21|00:00"};

        // Ordinals count every type and the rows before the start.
        QTest::newRow("ordinals, league only")
            << Call{"partite", from, to, Symbols::PAR_CAMPIONATO, "data", "asc"} << QStringList{"num", "tipo"}
            << QStringList{"1|Campionato", "3|Campionato", "4|Campionato"};
        // The matches left keep 2, 3 and 4 instead of starting again from 1, so a number stays
        // with its match whatever the range shows.
        QTest::newRow("ordinals, start instant drops the 15:00 match")
            << Call{"partite", at("2025-09-13 15:01:00"), to, -1, "data", "asc"} << nums << QStringList{"2", "3", "4"};
        // count runs one behind num, so it too takes in the training before the start: 1, 2, 3
        // here, where counting from the first returned row would give 0, 1, 2. count_inv counts
        // down the rows returned: 3, 2, 1.
        QTest::newRow("ordinals, trainings after the start")
            << Call{"allenamenti", at("2025-09-03 00:00:00"), to, -1, "data", "asc"}
            << QStringList{"num", "count", "count_inv"} << QStringList{"2|1|3", "3|2|2", "4|3|1"};

        // Whole records, the outside players' cards left out.
        QTest::newRow("match record")
            << Call{"partite", at("2025-09-13 00:00:00"), at("2025-09-13 23:59:59"), -1, "data", "desc"}
            << QStringList{"num",        "data",   "orario", "tipo",        "sq_casa", "sq_osp",   "gol_fatti",
                           "gol_subiti", "gialli", "rossi",  "esito_frame", "count",   "count_inv"}
            << QStringList{"1|2025-09-13|15:00|Campionato|ASD Rossi|Virtus|2|1|1|0|1|0|1"};
        QTest::newRow("training record")
            << Call{"allenamenti", at("2025-09-02 00:00:00"), at("2025-09-02 23:59:59"), -1, "data", "desc"}
            << QStringList{"num",        "data",     "orario",     "luogo", "collab",   "durate",
                           "durata_tot", "presenze", "media_borg", "count", "count_inv"}
            << QStringList{"1|2025-09-02|18:00|Campo A|Mario|10,10,10,10,10,10,10|70|2|6.5|0|1"};

        // Percent: 2 of 3, none, 1 of 2, 3 of 4; name order by character code.
        QTest::newRow("players, attendance")
            << Call{"giocatori", from, to} << QStringList{"nome", "allenamenti", "allenamenti_perc"}
            << QStringList{"Bianchi L.|1|50", "Marroni U.|0|0", "Verdi M.|2|67", "De santis P.|3|75"};
        // Lines follow the order of the row above: Bianchi, Marroni, Verdi, De santis. With De
        // santis after Verdi, the sort cannot be on the name as shown. Marroni stays in the list
        // with zeros.
        QTest::newRow("players, every type")
            << Call{"giocatori", from, to}
            << QStringList{"convocazioni", "minuti", "gol", "assist", "gialli", "rossi", "count", "count_inv"}
            << QStringList{"2|110|1|1|1|0|0|4", "0|0|0|0|0|0|1|3", "4|270|3|1|2|0|2|2", "2|60|0|0|0|1|3|1"};
        // The type filter acts on the match figures only: attendance is still 1, 0, 2, 3, as
        // without a filter.
        QTest::newRow("players, league") << Call{"giocatori", from, to, Symbols::PAR_CAMPIONATO}
                                         << QStringList{"convocazioni", "minuti", "gol",        "assist",
                                                        "gialli",       "rossi",  "allenamenti"}
                                         << QStringList{"2|110|1|1|1|0|1", "0|0|0|0|0|0|0", "3|270|3|1|2|0|2",
                                                        "1|0|0|0|0|0|3"};
        // League and friendly figures add up to those for every type: De santis has 1 + 1 call-ups
        // and 0 + 60 minutes, Verdi 3 + 1 and 270 + 0.
        QTest::newRow("players, friendly")
            << Call{"giocatori", from, to, Symbols::PAR_AMICHEVOLE} << QStringList{"convocazioni", "minuti", "rossi"}
            << QStringList{"0|0|0", "0|0|0", "1|0|0", "1|60|1"};
        // The players' start is the day of `from`, whatever its time.
        QTest::newRow("players, start at the day") << Call{"giocatori", at("2025-09-13 15:01:00"), to}
                                                   << QStringList{"convocazioni", "allenamenti", "allenamenti_perc"}
                                                   << QStringList{"2|0|0", "0|0|0", "4|0|0", "2|1|100"};

        // Borg: 6, 7, 0 give 6.5; 7, 7 and a missing one give 7; none gives nothing.
        QTest::newRow("Borg means") << Call{"allenamenti", from, to, -1, "data", "asc"}
                                    << QStringList{"num", "presenze", "media_borg"}
                                    << QStringList{"1|2|6.5", "2|2|7", "3|1|", "4|1|"};

        // Phases: 100/7 rounds to 14 seven times, the first phase takes the 2 missing;
        // 1, 1, 1 minutes give 33 three times and the first takes 1.
        QTest::newRow("phases, seven of 10")
            << Call{"allenamentiGlob", at("2025-09-02 00:00:00"), at("2025-09-02 23:59:59")} << GlobAllenamenti
            << QStringList{"16|14|14|14|14|14|14|2|70"};
        // In these rows the rounding difference goes to the largest share and, among equal ones,
        // to the first: phase 1 here and in the row above, phase 3 in the exact halves below,
        // where 15 + 36 + 50 makes 101.
        QTest::newRow("phases, 1 1 1") << Call{"allenamentiGlob", at("2025-09-04 00:00:00"), at("2025-09-04 23:59:59")}
                                       << GlobAllenamenti << QStringList{"34|33|33|0|0|0|0|2|3"};
        // Four trainings, 6 present: 1.5 goes up to 2; 73 minutes over the 2 with phases: 36.5 to 37.
        QTest::newRow("phases, the range")
            << Call{"allenamentiGlob", from, to} << GlobAllenamenti << QStringList{"24|24|24|7|7|7|7|2|37"};
        // 29 and 71 minutes beside a training of phase 3 only: 14.5 and 35.5 go up, the extra 1
        // comes off phase 3.
        QTest::newRow("phases, exact halves")
            << Call{"allenamentiGlob", at("2026-02-01 00:00:00"), at("2026-02-28 23:59:59")} << GlobAllenamenti
            << QStringList{"15|36|49|0|0|0|0|1|55"};
        QTest::newRow("phases, no training")
            << Call{"allenamentiGlob", at("2025-08-01 00:00:00"), at("2025-08-31 23:59:59")} << GlobAllenamenti
            << QStringList{"0|0|0|0|0|0|0|0|0"};

        // Own side: at home, away, at home under the club's name in small letters.
        QTest::newRow("own side") << Call{"partite", from, to, -1, "data", "asc"}
                                  << QStringList{"sq_casa", "gol_fatti", "gol_subiti", "esito_frame"}
                                  << QStringList{"ASD Rossi|2|1|1", "Virtus|1|2|2", "asd rossi|2|1|1",
                                                 "Polisportiva|0|0|3"};
        // Sums of the four matches just above: 2 + 1 + 2 + 0 scored, 1 + 2 + 1 + 0 conceded, while
        // esito_frame 1, 2, 1, 3 stands for won, lost, won, drawn.
        QTest::newRow("totals, every type")
            << Call{"partiteGlob", from, to} << GlobPartite << QStringList{"5|4|2|1|1|3|1"};
        // Leaves out the friendly lost 1-2, hence 4 scored, 2 conceded and no defeat; the one red
        // card goes with it.
        QTest::newRow("totals, league") << Call{"partiteGlob", from, to, Symbols::PAR_CAMPIONATO} << GlobPartite
                                        << QStringList{"4|2|2|1|0|3|0"};
        QTest::newRow("totals, no match")
            << Call{"partiteGlob", from, to, Symbols::PAR_TORNEO} << GlobPartite << QStringList{"0|0|0|0|0|0|0"};

        // Ties on a number stay earliest first both ways.
        QTest::newRow("ties, goals desc") << Call{"partite", from, to, -1, "gol_fatti", "desc"}
                                          << QStringList{"num", "gol_fatti"} << QStringList{"1|2", "3|2", "2|1", "4|0"};
        // Not the reverse of the row above: matches 1 and 3, with 2 goals each, keep their time
        // order, where a plain reversal would put 3 first.
        QTest::newRow("ties, goals asc") << Call{"partite", from, to, -1, "gol_fatti", "asc"}
                                         << QStringList{"num", "gol_fatti"} << QStringList{"4|0", "2|1", "1|2", "3|2"};
        QTest::newRow("ties, present desc")
            << Call{"allenamenti", from, to, -1, "presenze", "desc"} << nums << QStringList{"1", "2", "3", "4"};
        QTest::newRow("ties, present asc")
            << Call{"allenamenti", from, to, -1, "presenze", "asc"} << nums << QStringList{"3", "4", "1", "2"};
        // Any order but "asc" is descending.
        QTest::newRow("order, none given")
            << Call{"partite", from, to, -1, "data", ""} << nums << QStringList{"4", "3", "2", "1"};

        // Text keys ignore letter case: "Campo A", "campo B", "Palestra".
        QTest::newRow("text key, place asc")
            << Call{"allenamenti", from, to, -1, "luogo", "asc"} << nums << QStringList{"1", "4", "2", "3"};
        // On this text key descending is the exact reverse of ascending, unlike the ties on a
        // number.
        QTest::newRow("text key, place desc")
            << Call{"allenamenti", from, to, -1, "luogo", "desc"} << nums << QStringList{"3", "2", "4", "1"};
        QTest::newRow("text key, type asc")
            << Call{"partite", from, to, -1, "tipo", "asc"} << nums << QStringList{"2", "1", "3", "4"};

        // A start after the end: nothing, but for the event at 00:00 of the day after the end.
        const QDateTime late = at("2025-09-20 00:00:00"), early = at("2025-09-01 23:59:59");
        QTest::newRow("inverted, matches") << Call{"partite", late, early, -1, "data", "desc"} << nums << QStringList{};
        QTest::newRow("inverted, trainings")
            << Call{"allenamenti", late, early, -1, "data", "desc"} << nums << QStringList{};
        QTest::newRow("inverted, totals")
            << Call{"partiteGlob", late, early} << GlobPartite << QStringList{"0|0|0|0|0|0|0"};
        QTest::newRow("inverted, means") << Call{"allenamentiGlob", late, early} << GlobAllenamenti
                                         << QStringList{"0|0|0|0|0|0|0|0|0"};
        // Players are listed even when no event counts, so the result is four lines of zeros and
        // not an empty list. With no training to divide by, the percentage is 0.
        QTest::newRow("inverted, players")
            << Call{"giocatori", late, early} << QStringList{"nome", "convocazioni", "minuti", "allenamenti_perc"}
            << QStringList{"Bianchi L.|0|0|0", "Marroni U.|0|0|0", "Verdi M.|0|0|0", "De santis P.|0|0|0"};
        // A start one second after the end: an event at this very instant still lies within the
        // extended end.
        const QDateTime midnight = at("2025-09-21 00:00:00");
        QTest::newRow("inverted by a day, matches")
            << Call{"partite", midnight, to, -1, "data", "desc"} << nums << QStringList{"4"};
        // De santis attended the one training at that instant, 1 of 1 and so 100. His call-up and
        // Verdi's come from match 4, at the same time.
        QTest::newRow("inverted by a day, players")
            << Call{"giocatori", midnight, to} << QStringList{"convocazioni", "allenamenti", "allenamenti_perc"}
            << QStringList{"0|0|0", "0|0|0", "1|0|0", "1|1|100"};
    }
    void teamOperations()
    {
        QFETCH(Call, call);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, expected);
        QCOMPARE(run(call, fields), expected);
    }

    // The caller's values are taken by value and left as they were.
    void rangeLeftUnchanged()
    {
        const QDateTime from = at("2025-09-01 00:00:00"), to = at("2025-09-20 23:59:59");
        // These copies are deliberately not const: a signature taking references to modify would
        // accept them, and the comparisons below would show a moved bound.
        QDateTime f = from, t = to;
        DS::getStatPartite(Season, f, t, Club);
        DS::getStatGiocatori(Season, f, t);
        QCOMPARE(f, from);
        QCOMPARE(t, to);
    }

    // A failing statement reaches the caller, the second of the players' two included.
    void failureReachesCaller_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("failAt");
        QTest::newRow("players, match sums") << "giocatori" << 1;
        // The first statement succeeds here, so the exception has to come from the second and must
        // not be swallowed once half of the figures are ready.
        QTest::newRow("players, attendance sums") << "giocatori" << 2;
        QTest::newRow("matches") << "partite" << 1;
        QTest::newRow("matches summary") << "partiteGlob" << 1;
        QTest::newRow("trainings") << "allenamenti" << 1;
        QTest::newRow("trainings summary") << "allenamentiGlob" << 1;
        QTest::newRow("month") << "mese" << 1;
        QTest::newRow("player's trainings") << "giocatoreAllenamenti" << 1;
        QTest::newRow("player's matches") << "giocatorePartite" << 1;
    }
    void failureReachesCaller()
    {
        QFETCH(QString, op);
        QFETCH(int, failAt);
        const QDateTime from = at("2025-09-01 00:00:00"), to = at("2025-09-20 23:59:59");
        // The three operations on a month or a single player are called directly, the others
        // through run(). No fields are asked for, since only the exception matters.
        const std::function<void()> call = [&] {
            if (op == "mese")
                DS::getStatGiocatoriAllenamentiMese(Season, 9, 2025);
            else if (op == "giocatoreAllenamenti")
                DS::getStatGiocatoreAllenamenti(Season, Verdi);
            else if (op == "giocatorePartite")
                DS::getStatGiocatorePartite(Season, Verdi);
            else
                run(Call{op, from, to, -1, "data", "desc"}, {});
        };
        db().failAfterStatements(failAt);
        QVERIFY_THROWS_EXCEPTION(DbError, call());
        db().failAfterStatements(0);
        // Once the counter is off the same call has to go through, so a failure must leave the
        // connection usable.
        call();
    }

    // Player id -> day -> letters in time order; the month runs from 00:00 of its first day to
    // 00:00 of the next month's, December into January of the next year.
    void monthGrid_data()
    {
        // A cell reads player:day=letters: "1:7=PA" is player 1 on the 7th, present at the first
        // training and absent from the second.
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("two trainings a day, first at 00:00 of the 1st")
            << 10 << 2025 << QStringList{"1:1=P", "1:7=PA", "2:7=AA", "3:7=AP"};
        // The training at this instant belongs to November alone. If October's end bound were
        // inclusive, player 1 would have "PA" on October's 1st instead of "P".
        QTest::newRow("00:00 of the next month's 1st") << 11 << 2025 << QStringList{"1:1=A"};
        QTest::newRow("December up to 23:59 of the 31st") << 12 << 2025 << QStringList{"2:31=P"};
        // December shows player 2 only on the 31st; his absence on 1 January has to come under the
        // new year.
        QTest::newRow("January after December") << 1 << 2026 << QStringList{"2:1=A"};
        // Days are text keys, so 21 comes before 4.
        QTest::newRow("another season's rows left out")
            << 9 << 2025
            << QStringList{"1:2=P", "1:21=P", "1:4=P", "1:9=A", "2:2=P", "2:4=A", "3:2=A", "3:21=P", "3:4=P", "3:9=P"};
        QTest::newRow("no training") << 8 << 2025 << QStringList{};
    }
    void monthGrid()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QStringList, expected);
        QStringList got;
        const auto grid = DS::getStatGiocatoriAllenamentiMese(Season, month, year);
        for (auto p = grid.cbegin(); p != grid.cend(); ++p) {
            // A player without a training in the month must be missing from the map, not present
            // with an empty entry.
            QVERIFY(!p.value().isEmpty());
            for (auto d = p.value().cbegin(); d != p.value().cend(); ++d)
                got << p.key() + ':' + d.key() + '=' + d.value();
        }
        QCOMPARE(got, expected);
    }

    // The whole season in time order, absence codes back in their signed form.
    void playerTrainings_data()
    {
        // No range is passed, so the list runs from September into January. A line is the date, 1
        // or 0 for present, and casacca, which is negative only on some of the absences, as in
        // "2025-09-02|0|-3".
        QTest::addColumn<int>("player");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("unsigned codes") << DeSantis
                                        << QStringList{"2025-09-02|0|-3", "2025-09-04|1|2",  "2025-09-09|1|0",
                                                       "2025-09-21|1|0",  "2025-10-07|0|-1", "2025-10-07|1|2"};
        QTest::newRow("a code stored signed")
            << Bianchi << QStringList{"2025-09-02|1|1", "2025-09-04|0|0", "2025-10-07|0|-2",
                                      "2025-10-07|0|0", "2025-12-31|1|0", "2026-01-01|0|0"};
        QTest::newRow("player of another season") << Neri << QStringList{};
    }
    void playerTrainings()
    {
        QFETCH(int, player);
        QFETCH(QStringList, expected);
        QStringList got;
        for (const DS::StatGiocatoreAllenamento &a : DS::getStatGiocatoreAllenamenti(Season, player))
            got << QStringLiteral("%1|%2|%3").arg(a.adata).arg(int(a.presente)).arg(a.casacca);
        QCOMPARE(got, expected);
    }

    // Call-up rows of every kind, never the outside players'; the type filters.
    void playerMatches_data()
    {
        // A line holds the date, home and away side, position, minutes, goals, assists, yellow
        // cards, red cards and rating.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("expected");
        const QString m1 = "2025-09-13|ASD Rossi|Virtus|-2|0|0|0|0|0|0";
        const QString m2 = "2025-09-14|Virtus|ASD Rossi|0|60|0|0|0|1|6.5";
        const QString m3 = "2025-09-17|asd rossi|Libertas|-4|0|0|0|0|0|0";
        // Position -1 still counts as a call-up, -2 and -4 do not: for m1, m3 and m5 the players'
        // statistics give De santis a single league call-up, and the row that starts at 00:00 on
        // the 21st shows it to be this one.
        const QString m5 = "2025-09-21|Polisportiva|ASD Rossi|-1|0|0|0|0|0|0";
        const QString m6 = "2025-09-21|ASD Rossi|Juve|-2|0|0|0|0|0|0";
        // m6 is neither a league match nor a friendly, so it appears only in this row.
        QTest::newRow("every type") << int(Symbols::PAR_TUTTE) << QStringList{m1, m2, m3, m5, m6};
        QTest::newRow("friendlies") << int(Symbols::PAR_AMICHEVOLE) << QStringList{m2};
        QTest::newRow("league, not called up with zeros") << int(Symbols::PAR_CAMPIONATO) << QStringList{m1, m3, m5};
    }
    void playerMatches()
    {
        QFETCH(int, tipo);
        QFETCH(QStringList, expected);
        QStringList got;
        for (const DS::StatGiocatorePartita &p : DS::getStatGiocatorePartite(Season, DeSantis, tipo)) {
            const Convocato &c = p.convocato;
            got << QStringList{p.strquando,
                               p.squadra_casa,
                               p.squadra_ospite,
                               QString::number(c.getPos0_21()),
                               QString::number(c.getMinutiGiocati()),
                               QString::number(c.getGol()),
                               QString::number(c.getAssist()),
                               QString::number(c.getGialli()),
                               QString::number(c.getRossi()),
                               QString::number(c.getVoto())}
                       .join('|');
        }
        QCOMPARE(got, expected);
    }

    // A season written by the editors' own data access: the dates, the absence codes and the
    // call-ups as they store them are what the queries read. Runs last, on a database of its own.
    void writtenThroughDataAccess()
    {
        // Dropped first, because the assignment alone would build the second environment while the
        // first still exists.
        m_env.reset();
        m_env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
        // Season and players go in by SQL to fix their ids at 7, 70 and 71. They have to be there
        // before the trainings and the match, whose attendance and call-up rows are made for the
        // players of the season.
        db().exec(QStringLiteral("INSERT INTO stagione (id, anno, id_categoria, nome_categoria, societa, livello) "
                                 "VALUES (7, 2024, 5, '', 'ASD Rossi', 2);"
                                 "INSERT INTO giocatore (id_giocatore, id_stagione, nome, cognome, anno, ruolo, "
                                 "telefono, attivo) VALUES (70, 7, 'Anna', 'Rossi', 2010, 'Centrale', '', 1), "
                                 "(71, 7, 'Bea', 'Neri', 2010, 'Portiere', '', 1)"));
        const Stagione stagione = *DaoStagione::getStagioneById(7);

        // Two trainings on one day; Rossi absent in the evening for reason -1, ratings 6 and 7.
        const auto morning = DaoAllenamento::insertAllenamento(stagione, at("2025-03-03 09:00:00"),
                                                               QStringLiteral("Campo"), QStringLiteral("Gino"));
        const auto evening =
            DaoAllenamento::insertAllenamento(stagione, at("2025-03-03 18:30:00"), QStringLiteral("Campo"), QString());
        QVERIFY(morning && evening);
        const int sera = evening->getIdAllenamento();
        // Only Rossi's row is passed. Neri's stays as insertAllenamento() made it, present, hence
        // the 2 of 2 and 100 percent below.
        QVERIFY(DaoAllenamento::modificaPresenze(
            sera, {PresenzaAllenamento(sera, 70, QString(), QString(), QString(), false, -1)}));
        // (6 + 7) / 2 gives the 6.5 expected below; the evening gets no ratings, so its mean is
        // empty.
        QVERIFY(DaoAllenamento::modificaVotiBorg(morning->getIdAllenamento(), {{70, 6}, {71, 7}}));
        // Two phases of 30 minutes make 50 percent each and 60 minutes in all. The evening has no
        // phases and is left out of the mean duration, which stays 60 instead of falling to 30.
        QVERIFY(DaoAllenamento::modificaFasiAllenamento(morning->getIdAllenamento(), QStringList(7, QString()),
                                                        {30, 30, 0, 0, 0, 0, 0}, Allenamento::Allegati{}, QString()));

        // A league match away, won 1–3 with Rossi starting and scoring twice; Neri not called up.
        auto partita = DaoPartita::insertPartita(stagione, at("2025-03-08 15:00:00"), QString(), QString(),
                                                 QStringLiteral("Virtus"), QStringLiteral("ASD Rossi"), QString(),
                                                 QDateTime(), Symbols::PAR_CAMPIONATO, 11);
        QVERIFY(partita);
        QList<Convocato> convocati = *partita->getConvocati();
        for (Convocato &c : convocati) {
            if (c.getId_Giocatore() == 70) {
                c.setPos0_21(0);
                c.setMinutiGiocati(70);
                c.setGol(2);
                c.setGialli(1);
            }
        }
        partita = DaoPartita::modificaConvocati(*partita, convocati);
        QVERIFY(partita);
        // The club plays away, so its goals are the guest side's 3: the statistics have to give 3
        // scored, 1 conceded and a win.
        partita->setGolCasa(1);
        partita->setGolOspite(3);
        QVERIFY(DaoPartita::modificaPartita(*partita));

        const QDateTime from = at("2025-03-01 00:00:00"), to = at("2025-03-31 23:59:59");
        QCOMPARE(pickAll(DS::getStatGiocatori(7, from, to),
                         {"nome", "convocazioni", "minuti", "gol", "gialli", "allenamenti", "allenamenti_perc"}),
                 (QStringList{"Neri B.|0|0|0|0|2|100", "Rossi A.|1|70|2|1|1|50"}));
        QCOMPARE(pickAll(DS::getStatAllenamenti(7, from, to, "data", "asc"),
                         {"num", "orario", "durata_tot", "presenze", "media_borg"}),
                 (QStringList{"1|09:00|60|2|6.5", "2|18:30|0|1|"}));
        QCOMPARE(pick(DS::getStatAllenamentiGlob(7, from, to), GlobAllenamenti),
                 QStringLiteral("50|50|0|0|0|0|0|2|60"));
        QCOMPARE(pickAll(DS::getStatPartite(7, from, to, QStringLiteral("ASD Rossi")),
                         {"num", "tipo", "gol_fatti", "gol_subiti", "gialli", "esito_frame"}),
                 QStringList{"1|Campionato|3|1|1|1"});
        QCOMPARE(pick(DS::getStatPartiteGlob(7, from, to, QStringLiteral("ASD Rossi")), GlobPartite),
                 QStringLiteral("3|1|1|0|0|1|0"));

        const auto grid = DS::getStatGiocatoriAllenamentiMese(7, 3, 2025);
        // Both keys are text, the day without a leading zero. The letters are morning, then
        // evening.
        QCOMPARE(grid.value("70").value("3"), QStringLiteral("PA"));
        QCOMPARE(grid.value("71").value("3"), QStringLiteral("PP"));
        const auto storia = DS::getStatGiocatoreAllenamenti(7, 70);
        QCOMPARE(storia.size(), 2);
        // The evening comes last in time order, and the reason stored as -1 has to come back with
        // its sign.
        QCOMPARE(storia.last().casacca, -1);
        QVERIFY(!storia.last().presente);
        const auto scheda = DS::getStatGiocatorePartite(7, 71);
        QCOMPARE(scheda.size(), 1);
        // The loop above changed Rossi only, so Neri still has the position that insertPartita()
        // gave, a code for not being called up.
        QCOMPARE(scheda.first().convocato.getPos0_21(), int(Symbols::MOTIVONC_X));
    }
};

QTEST_GUILESS_MAIN(TestDaoStatistiche)
#include "tst_daostatistiche.moc"

/*
 * Computes a season's statistics on players, matches and trainings from SQL aggregates that are
 * finished in C++. Each query binds a named statement, reads its columns by position and turns
 * them into row structs or text maps. The lists of matches and trainings are read from the start
 * of the season, numbered in time order, cut to the range and only then sorted, so a row's number
 * does not depend on the range or the sort key. The match list and the match totals share one
 * reader and therefore agree on which matches count. No state is kept between calls apart from
 * constant lookup tables.
 */
#include "DaoStatistiche.h"

#include "App.h"
#include "Database.h"
#include "SqlDate.h"
#include "Statement.h"
#include "Symbols.h"
#include "entity/Allenamento.h"
#include "entity/PresenzaAllenamento.h"
#include "utils/MathUtility.h"
#include "utils/StringUtility.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string>

// A match type of -1 (every type) is bound as NULL, so that no statement repeats the constant.
const char *const DaoStatistiche::SQL_GIOCATORI_PARTITE =
    "SELECT g.id_giocatore, g.cognome, g.nome, COALESCE(s.convocazioni, 0), COALESCE(s.minuti, 0), "
    "COALESCE(s.gol, 0), COALESCE(s.assist, 0), COALESCE(s.gialli, 0), COALESCE(s.rossi, 0) "
    "FROM giocatore g LEFT JOIN ("
    "SELECT c.id_giocatore AS id_giocatore, COUNT(CASE WHEN c.pos0_21 > -2 THEN 1 END) AS convocazioni, "
    "SUM(c.minuti_giocati) AS minuti, SUM(c.gol) AS gol, SUM(c.assist) AS assist, SUM(c.gialli) AS gialli, "
    "SUM(c.rossi) AS rossi "
    "FROM convocati c JOIN partita p ON p.id_partita = c.id_partita "
    "WHERE p.id_stagione = :stagione AND p.quando >= julianday(:inizio) AND p.quando <= julianday(:fine) "
    "AND (:tipo IS NULL OR p.tipo = :tipo) "
    "GROUP BY c.id_giocatore) s ON s.id_giocatore = g.id_giocatore "
    "WHERE g.id_stagione = :stagione "
    "ORDER BY g.cognome, g.nome, g.id_giocatore";

// Counts the attended rows and the rows in total per player; getStatGiocatori divides the first by
// the second. A player without attendance rows in the range does not appear.
const char *const DaoStatistiche::SQL_GIOCATORI_PRESENZE =
    "SELECT pa.id_giocatore, COUNT(CASE WHEN pa.presente <> 0 THEN 1 END), COUNT(*) "
    "FROM allenamento a JOIN presenze_allenamento pa ON pa.id_allenamento = a.id_allenamento "
    "WHERE a.id_stagione = :stagione AND a.quando >= julianday(:inizio) AND a.quando <= julianday(:fine) "
    "GROUP BY pa.id_giocatore";

// Has no lower bound and no type filter because readPartite must number the season's matches
// before dropping some. The raw p.quando comes first for the comparison with the start instant.
// The inner join leaves out matches without call-up rows, and the grouping folds the call-ups of a
// match into one row with its card totals.
const char *const DaoStatistiche::SQL_PARTITE =
    "SELECT p.quando, date(p.quando), strftime('%H:%M', p.quando), p.tipo, p.squadra_casa, p.squadra_ospite, "
    "p.gol_casa, p.gol_ospite, COALESCE(SUM(c.gialli), 0), COALESCE(SUM(c.rossi), 0) "
    "FROM partita p JOIN convocati c ON c.id_partita = p.id_partita "
    "WHERE p.id_stagione = :stagione AND p.quando <= julianday(:fine) "
    "GROUP BY p.id_partita "
    "ORDER BY p.quando, p.id_partita";

// The seven durations must stay together and in order from column 5, followed by the attendance
// count, the sum of the Borg ratings and the number of ratings above zero: getStatAllenamenti
// works out its column numbers from that layout. As with the matches, the start of the range is
// applied after numbering.
const char *const DaoStatistiche::SQL_ALLENAMENTI =
    "SELECT a.quando, date(a.quando), strftime('%H:%M', a.quando), a.luogo, a.collaboratore, "
    "a.fase1durata, a.fase2durata, a.fase3durata, a.fase4durata, a.fase5durata, a.fase6durata, a.fase7durata, "
    "COUNT(CASE WHEN pa.presente <> 0 THEN 1 END), COALESCE(SUM(pa.voto_borg), 0), "
    "COUNT(CASE WHEN pa.voto_borg > 0 THEN 1 END) "
    "FROM allenamento a JOIN presenze_allenamento pa ON pa.id_allenamento = a.id_allenamento "
    "WHERE a.id_stagione = :stagione AND a.quando <= julianday(:fine) "
    "GROUP BY a.id_allenamento "
    "ORDER BY a.quando, a.id_allenamento";

// Here both ends are bounded in SQL, since the summary numbers nothing. The durations fill columns
// 0 to 6 and the attendance count follows them.
const char *const DaoStatistiche::SQL_ALLENAMENTI_GLOB =
    "SELECT a.fase1durata, a.fase2durata, a.fase3durata, a.fase4durata, a.fase5durata, a.fase6durata, "
    "a.fase7durata, COUNT(CASE WHEN pa.presente <> 0 THEN 1 END) "
    "FROM allenamento a JOIN presenze_allenamento pa ON pa.id_allenamento = a.id_allenamento "
    "WHERE a.id_stagione = :stagione AND a.quando >= julianday(:inizio) AND a.quando <= julianday(:fine) "
    "GROUP BY a.id_allenamento";

// The end is exclusive, unlike in the range statements, because :fine is the first day of the next
// month and a training at that midnight belongs there. Rows come in time order and not by player,
// so the letters of one day are appended in the right sequence.
const char *const DaoStatistiche::SQL_ALLENAMENTI_MESE =
    "SELECT pa.id_giocatore, CAST(strftime('%d', a.quando) AS INTEGER), pa.presente "
    "FROM allenamento a JOIN presenze_allenamento pa ON pa.id_allenamento = a.id_allenamento "
    "WHERE a.id_stagione = :stagione AND a.quando >= julianday(:inizio) AND a.quando < julianday(:fine) "
    "ORDER BY a.quando, a.id_allenamento";

// Has no date range: it lists the player's attendance rows for the whole season, absences
// included.
const char *const DaoStatistiche::SQL_GIOCATORE_ALLENAMENTI =
    "SELECT date(a.quando), pa.presente, pa.casacca "
    "FROM allenamento a JOIN presenze_allenamento pa ON pa.id_allenamento = a.id_allenamento "
    "WHERE a.id_stagione = :stagione AND pa.id_giocatore = :giocatore "
    "ORDER BY a.quando, a.id_allenamento";

// The type filter accepts every row when :tipo is NULL, which is what tipoFilter supplies for all
// types. The column order matches the arguments that getStatGiocatorePartite passes on.
const char *const DaoStatistiche::SQL_GIOCATORE_PARTITE =
    "SELECT date(p.quando), p.squadra_casa, p.squadra_ospite, c.id_partita, c.numero, c.pos0_21, "
    "c.minuti_giocati, c.gol, c.assist, c.gialli, c.rossi, c.voto "
    "FROM partita p JOIN convocati c ON c.id_partita = p.id_partita "
    "WHERE p.id_stagione = :stagione AND c.id_giocatore = :giocatore AND (:tipo IS NULL OR p.tipo = :tipo) "
    "ORDER BY p.quando, p.id_partita";

namespace {

const QString DayFormat = QStringLiteral("yyyy-MM-dd");

Statement prepare(const char *sql)
{
    return App::getConnection().prepare(QString::fromUtf8(sql));
}

QVariant tipoFilter(int tipo)
{
    // An invalid QVariant stands for NULL, which makes the test ":tipo IS NULL" true and switches
    // the filter off.
    return tipo == Symbols::PAR_TUTTE ? QVariant() : QVariant(tipo);
}

// The instant the rows read are kept from; an invalid one keeps none, as an invalid day text
// keeps none in the statements.
double startInstant(const QDateTime &from)
{
    return from.isValid() ? SqlDate::toJulian(from) : std::numeric_limits<double>::infinity();
}

// The club is at home when the home team carries its name, in whatever letter case it was typed.
bool clubInCasa(const QString &squadraCasa, const QString &club)
{
    return squadraCasa.compare(club, Qt::CaseInsensitive) == 0;
}

// A sum of fractions carries rounding noise; a value within a hair of a half is taken as that half
// before rounding it up.
int roundShare(double x)
{
    // Doubling, rounding and halving gives the nearest multiple of 0.5. For 12.4999999999 that is
    // 12.5, less than 1e-9 away, so 12.5 is rounded and gives 13 instead of 12. For 12.4 the
    // nearest is 12.5 too, but 0.1 away, so 12.4 itself is rounded.
    const double half = std::round(x * 2) / 2;
    return int(MathUtility::round(std::abs(x - half) < 1e-9 ? half : x));
}

QString number(qint64 n)
{
    return QString::number(n);
}

// The day of the month as a key text, "1" to "31", made once.
const QString &dayKey(qint64 day)
{
    // Slot 0 stays a null text so that the day serves directly as the index. The caller must pass
    // 1 to 31, as there is no bounds check; the returned reference stays valid because the array
    // is static.
    static const std::array<QString, 32> keys = [] {
        std::array<QString, 32> k;
        for (int d = 1; d <= 31; ++d)
            k[size_t(d)] = QString::number(d);
        return k;
    }();
    return keys[size_t(day)];
}

// Text keys ignore letter case; rows with equal texts keep time order in the direction asked.
template <typename Row, typename TextOf> void sortByText(QList<Row> &rows, bool ascending, TextOf textOf)
{
    std::stable_sort(rows.begin(), rows.end(), [&](const Row &a, const Row &b) {
        const int c = QString::compare(textOf(a), textOf(b), Qt::CaseInsensitive);
        if (c != 0)
            return ascending ? c < 0 : c > 0;
        // The tie-break follows the direction, so two matches on the same day come later one first
        // in a descending list.
        return ascending ? a.count < b.count : a.count > b.count;
    });
}

// Numeric keys break ties by count going up and by count_inv going down: equal values stay
// earliest first in both directions.
template <typename Row> void sortByNumber(QList<Row> &rows, bool ascending, int Row::*field)
{
    std::stable_sort(rows.begin(), rows.end(), [&](const Row &a, const Row &b) {
        if (a.*field != b.*field)
            return ascending ? a.*field < b.*field : a.*field > b.*field;
        // With five rows, those at positions 1 and 3 have count_inv 4 and 2. When their values are
        // equal, a descending sort puts 4 before 2, which is again the earlier row first.
        return ascending ? a.count < b.count : a.count_inv > b.count_inv;
    });
}

// A key that names no numeric column sorts in time order.
template <typename Row> int Row::*numericField(const QHash<QString, int Row::*> &fields, const QString &key)
{
    // Since count is the position in time, an unknown key still gives a defined order, reversed
    // when the direction is descending.
    return fields.value(key, &Row::count);
}

} // namespace

QString DaoStatistiche::dayText(const QDateTime &when)
{
    return when.date().toString(DayFormat);
}

QString DaoStatistiche::dayAfterText(const QDateTime &when)
{
    // Paired with "<=" in the range statements: a range ending on 31 March gives "04-01" as month
    // and day, so events at any hour of the 31st are included.
    return when.date().addDays(1).toString(DayFormat);
}

// Joins two queries by player id: the first yields the players in name order with their match
// sums, the second their attendance. The match type reaches only the first, so the training
// figures stay the same whichever type is chosen.
QList<DaoStatistiche::StatGiocatore> DaoStatistiche::getStatGiocatori(int idStagione, QDateTime from, QDateTime to,
                                                                      int tipo)
{
    QList<StatGiocatore> result;
    {
        Statement st = prepare(SQL_GIOCATORI_PARTITE);
        st.bind(":stagione", idStagione)
            .bind(":inizio", dayText(from))
            .bind(":fine", dayAfterText(to))
            .bind(":tipo", tipoFilter(tipo));
        while (st.step()) {
            StatGiocatore g;
            g.id_giocatore = st.integer(0);
            // The name is shortened for display only here; the order was already set by the full
            // surname and name in SQL.
            g.nome = StringUtility::getCognomeNomePunto(st.text(1), st.text(2));
            g.convocazioni = st.integer(3);
            g.minuti = st.integer(4);
            g.gol = st.integer(5);
            g.assist = st.integer(6);
            g.gialli = st.integer(7);
            g.rossi = st.integer(8);
            result.append(g);
        }
    }

    struct Presenze
    {
        int presenti = 0;
        int righe = 0;
    };
    // Keyed by player so that the loop below can add attendance without disturbing the order of
    // the list. The statement groups by player, so an id is inserted once.
    QHash<int, Presenze> presenze;
    {
        Statement st = prepare(SQL_GIOCATORI_PRESENZE);
        st.bind(":stagione", idStagione).bind(":inizio", dayText(from)).bind(":fine", dayAfterText(to));
        while (st.step())
            presenze.insert(st.integer(0), {st.integer(1), st.integer(2)});
    }

    const int n = int(result.size());
    for (int i = 0; i < n; ++i) {
        StatGiocatore &g = result[i];
        // A player missing from the hash gets the default of zero rows, and the check on righe
        // then avoids a division by zero and leaves 0 percent. With 7 attended out of 9 rows, 77.8
        // becomes 78.
        const Presenze p = presenze.value(g.id_giocatore);
        g.allenamenti = p.presenti;
        g.allenamenti_perc = p.righe > 0 ? int(MathUtility::round(100.0 * p.presenti / p.righe)) : 0;
        // Positions in the name order: three players get count 0, 1, 2 and count_inv 3, 2, 1.
        g.count = i;
        g.count_inv = n - i;
    }
    return result;
}

namespace {

// The season's matches up to the end bound, numbered in time order over every type, then kept
// from the start instant and for the type.
QList<DaoStatistiche::StatPartita> readPartite(int idStagione, const QDateTime &from, const QDateTime &to,
                                               const QString &club, int tipo)
{
    // Binds neither the start nor the type, both of which are applied in the loop after numbering.
    Statement st = prepare(DaoStatistiche::SQL_PARTITE);
    st.bind(":stagione", idStagione).bind(":fine", DaoStatistiche::dayAfterText(to));
    // Keeps the exact instant and the numeric type beside the finished row, since StatPartita
    // holds only their texts and the filter needs the raw values.
    struct Row
    {
        double quando;
        int tipo;
        DaoStatistiche::StatPartita partita;
    };
    QList<Row> rows;
    while (st.step()) {
        DaoStatistiche::StatPartita p;
        p.data = st.text(1);
        p.orario = st.text(2);
        p.tipo = Symbols::NOME_PAR().value(st.integer(3));
        p.sq_casa = st.text(4);
        p.sq_osp = st.text(5);
        const int golCasa = st.integer(6);
        const int golOspite = st.integer(7);
        // The stored goals are by home and away side; this flag turns them into scored and
        // conceded. A home name that differs from the club's, even by a space, makes the club the
        // away side.
        const bool inCasa = clubInCasa(p.sq_casa, club);
        p.gol_fatti = inCasa ? golCasa : golOspite;
        p.gol_subiti = inCasa ? golOspite : golCasa;
        // Derived after the goals have been assigned to the own side, so an away match stored as
        // 1-2 is a win with 2 scored and 1 conceded.
        p.esito_frame = p.gol_fatti > p.gol_subiti   ? DaoStatistiche::VITTORIA
                        : p.gol_fatti < p.gol_subiti ? DaoStatistiche::SCONFITTA
                                                     : DaoStatistiche::PAREGGIO;
        p.gialli = st.integer(8);
        p.rossi = st.integer(9);
        rows.append({st.real(0), st.integer(3), p});
    }

    const int n = int(rows.size());
    const double start = startInstant(from);
    QList<DaoStatistiche::StatPartita> result;
    for (int i = 0; i < n; ++i) {
        Row &r = rows[i];
        // Skipped rows still use up their index. If the first two of ten matches fall before the
        // start, the first one kept has count 2, num 3 and count_inv 8.
        if (r.quando < start || (tipo != Symbols::PAR_TUTTE && r.tipo != tipo))
            continue;
        r.partita.count = i;
        r.partita.num = i + 1;
        r.partita.count_inv = n - i;
        result.append(r.partita);
    }
    return result;
}

} // namespace

QList<DaoStatistiche::StatPartita> DaoStatistiche::getStatPartite(int idStagione, QDateTime from, QDateTime to,
                                                                  const QString &club, int tipo, const QString &key,
                                                                  const QString &order)
{
    QList<StatPartita> rows = readPartite(idStagione, from, to, club, tipo);
    const bool ascending = order == QLatin1String("asc");
    // The date is a year-month-day text, so comparing it as text gives calendar order; matches on
    // the same day fall back on count.
    if (key == QLatin1String("data")) {
        sortByText(rows, ascending, [](const StatPartita &r) { return r.data; });
    } else if (key == QLatin1String("tipo")) {
        sortByText(rows, ascending, [](const StatPartita &r) { return r.tipo; });
    } else {
        // Maps a sort key to the member it compares. Sorting by esito_frame uses the enum's
        // numbers, so ascending order is wins, defeats, draws.
        static const QHash<QString, int StatPartita::*> fields = {
            {QStringLiteral("num"), &StatPartita::num},
            {QStringLiteral("gol_fatti"), &StatPartita::gol_fatti},
            {QStringLiteral("gol_subiti"), &StatPartita::gol_subiti},
            {QStringLiteral("gialli"), &StatPartita::gialli},
            {QStringLiteral("rossi"), &StatPartita::rossi},
            {QStringLiteral("esito_frame"), &StatPartita::esito_frame},
        };
        sortByNumber(rows, ascending, numericField(fields, key));
    }
    return rows;
}

QMap<QString, QString> DaoStatistiche::getStatPartiteGlob(int idStagione, QDateTime from, QDateTime to,
                                                          const QString &club, int tipo)
{
    // Sums the rows of the shared reader without sorting them, as order has no effect on totals.
    // Each match has exactly one outcome, so wins, draws and defeats add up to the number of
    // matches.
    qint64 golFatti = 0, golSubiti = 0, vittorie = 0, pareggi = 0, sconfitte = 0, gialli = 0, rossi = 0;
    for (const StatPartita &p : readPartite(idStagione, from, to, club, tipo)) {
        golFatti += p.gol_fatti;
        golSubiti += p.gol_subiti;
        vittorie += p.esito_frame == VITTORIA;
        pareggi += p.esito_frame == PAREGGIO;
        sconfitte += p.esito_frame == SCONFITTA;
        gialli += p.gialli;
        rossi += p.rossi;
    }
    return {{QStringLiteral("golfatti"), number(golFatti)},   {QStringLiteral("golsubiti"), number(golSubiti)},
            {QStringLiteral("vittorie"), number(vittorie)},   {QStringLiteral("pareggi"), number(pareggi)},
            {QStringLiteral("sconfitte"), number(sconfitte)}, {QStringLiteral("gialli"), number(gialli)},
            {QStringLiteral("rossi"), number(rossi)}};
}

QList<DaoStatistiche::StatAllenamento> DaoStatistiche::getStatAllenamenti(int idStagione, QDateTime from, QDateTime to,
                                                                          const QString &key, const QString &order)
{
    // Column positions in SQL_ALLENAMENTI: five descriptive columns, then the phase durations,
    // then attendance. ColPresenze follows NUM_FASI, but the statement spells out seven phases, so
    // the two must change together.
    constexpr int ColDurate = 5;
    constexpr int ColPresenze = ColDurate + Allenamento::NUM_FASI;
    Statement st = prepare(SQL_ALLENAMENTI);
    st.bind(":stagione", idStagione).bind(":fine", dayAfterText(to));
    struct Row
    {
        double quando;
        StatAllenamento allenamento;
    };
    // The whole season up to the end bound is collected first, because count_inv needs the total
    // number of rows.
    QList<Row> read;
    while (st.step()) {
        StatAllenamento a;
        a.data = st.text(1);
        a.orario = st.text(2);
        a.luogo = st.text(3);
        a.collab = st.text(4);
        for (int k = 0; k < Allenamento::NUM_FASI; ++k) {
            a.durate.append(st.integer(ColDurate + k));
            a.durata_tot += a.durate.last();
        }
        a.presenze = st.integer(ColPresenze);
        const qint64 sommaBorg = st.int64(ColPresenze + 1);
        const qint64 votiBorg = st.int64(ColPresenze + 2);
        // Rounds to one decimal by scaling with ten: a sum of 20 over 3 ratings gives 66.7, then
        // 67, then "6.7". Without ratings above zero the text stays empty, which also keeps the
        // division away from zero.
        if (votiBorg > 0)
            a.media_borg = QString::number(MathUtility::round(10.0 * double(sommaBorg) / double(votiBorg)) / 10.0);
        read.append({st.real(0), a});
    }

    const int n = int(read.size());
    const double start = startInstant(from);
    QList<StatAllenamento> rows;
    for (int i = 0; i < n; ++i) {
        Row &r = read[i];
        // Dropped only after the numbering index has moved past it, so num remains the training's
        // ordinal in the season and not in the range.
        if (r.quando < start)
            continue;
        r.allenamento.count = i;
        r.allenamento.num = i + 1;
        r.allenamento.count_inv = n - i;
        rows.append(r.allenamento);
    }

    const bool ascending = order == QLatin1String("asc");
    if (key == QLatin1String("data")) {
        sortByText(rows, ascending, [](const StatAllenamento &r) { return r.data; });
    } else if (key == QLatin1String("luogo")) {
        sortByText(rows, ascending, [](const StatAllenamento &r) { return r.luogo; });
    } else {
        // Any key other than these three and the two text keys above falls back to time order.
        static const QHash<QString, int StatAllenamento::*> fields = {
            {QStringLiteral("num"), &StatAllenamento::num},
            {QStringLiteral("presenze"), &StatAllenamento::presenze},
            {QStringLiteral("durata_tot"), &StatAllenamento::durata_tot},
        };
        sortByNumber(rows, ascending, numericField(fields, key));
    }
    return rows;
}

// Averages each training's phase shares instead of pooling the minutes, so short and long
// trainings weigh the same. Take 60 minutes all in phase 1 and 20 minutes split evenly between
// phases 1 and 2: the shares add up to 1.5 and 0.5, giving 75 and 25 percent, where pooled minutes
// would give 87.5 and 12.5.
QMap<QString, QString> DaoStatistiche::getStatAllenamentiGlob(int idStagione, QDateTime from, QDateTime to)
{
    constexpr int Fasi = Allenamento::NUM_FASI;
    Statement st = prepare(SQL_ALLENAMENTI_GLOB);
    st.bind(":stagione", idStagione).bind(":inizio", dayText(from)).bind(":fine", dayAfterText(to));

    // Two divisors are kept: n counts the trainings read and m those with a positive total
    // duration. Attendance is averaged over n, phase shares and duration over m.
    qint64 n = 0, m = 0, presenti = 0, durata = 0;
    std::array<double, Fasi> quote{};
    while (st.step()) {
        ++n;
        presenti += st.int64(Fasi);
        std::array<qint64, Fasi> minuti{};
        qint64 totale = 0;
        for (int k = 0; k < Fasi; ++k) {
            minuti[k] = st.int64(k);
            totale += minuti[k];
        }
        durata += totale;
        // A training without minutes has no shares to compute and would divide by zero, yet its
        // attendance has already been counted.
        if (totale <= 0)
            continue;
        ++m;
        for (int k = 0; k < Fasi; ++k)
            quote[k] += double(minuti[k]) / double(totale);
    }

    std::array<int, Fasi> perc{};
    if (m > 0) {
        int somma = 0;
        for (int k = 0; k < Fasi; ++k) {
            perc[k] = roundShare(100.0 * quote[k] / double(m));
            somma += perc[k];
        }
        // What rounding took or added goes to the first of the largest phases.
        if (somma != 0 && somma != 100)
            *std::max_element(perc.begin(), perc.end()) += 100 - somma;
    }

    QMap<QString, QString> result;
    // Every phase key is inserted even when there is no data, because perc starts at zero.
    for (int k = 0; k < Fasi; ++k)
        result.insert(QStringLiteral("fase%1perc").arg(k + 1), number(perc[k]));
    result.insert(QStringLiteral("presenze"),
                  n > 0 ? number(qint64(MathUtility::round(double(presenti) / n))) : QStringLiteral("0"));
    result.insert(QStringLiteral("durata"),
                  m > 0 ? number(qint64(MathUtility::round(double(durata) / m))) : QStringLiteral("0"));
    return result;
}

QMap<QString, QMap<QString, QString>> DaoStatistiche::getStatGiocatoriAllenamentiMese(int idStagione, int month,
                                                                                      int year)
{
    // December is followed by January of the next year.
    const QDate first = QDate(year, 1, 1).addMonths(month - 1);
    Statement st = prepare(SQL_ALLENAMENTI_MESE);
    st.bind(":stagione", idStagione)
        .bind(":inizio", first.toString(DayFormat))
        .bind(":fine", first.addMonths(1).toString(DayFormat));
    // The letters gather under the player's id and the day as numbers; the texts of the keys and the
    // cells are made once each at the end, not for every row. A day outside 1..31 cannot come from
    // strftime('%d'); it would still get its own cell.
    struct Days
    {
        std::array<std::string, 32> letters;
        std::map<qint64, std::string> others;
    };
    std::map<qint64, Days> players;
    // Remembers the player of the previous row to save a lookup when consecutive rows share the
    // id. Inserting into a std::map does not invalidate its iterators, so the remembered one stays
    // usable.
    auto last = players.end();
    while (st.step()) {
        const qint64 id = st.int64(0);
        if (last == players.end() || last->first != id)
            last = players.try_emplace(id).first;
        const qint64 day = st.int64(1);
        std::string &cell = day >= 1 && day <= 31 ? last->second.letters[size_t(day)] : last->second.others[day];
        // Appending keeps the time order of the statement: a day with a morning training attended
        // and an evening one missed becomes "PA".
        cell += st.int64(2) != 0 ? 'P' : 'A';
    }
    QMap<QString, QMap<QString, QString>> result;
    for (const auto &[id, days] : players) {
        // The outer keys are texts, so the returned map orders players by character and not by
        // number: "10" comes before "2".
        QMap<QString, QString> &row = result[number(id)];
        for (qint64 day = 1; day <= 31; ++day) {
            const std::string &cell = days.letters[size_t(day)];
            // An empty cell means no attendance row on that day, and leaving out its key lets
            // callers tell that apart from an absence.
            if (!cell.empty())
                row.insert(dayKey(day), QString::fromLatin1(cell.data(), qsizetype(cell.size())));
        }
        for (const auto &[day, cell] : days.others)
            row.insert(number(day), QString::fromLatin1(cell.data(), qsizetype(cell.size())));
    }
    return result;
}

QList<DaoStatistiche::StatGiocatoreAllenamento> DaoStatistiche::getStatGiocatoreAllenamenti(int idStagione,
                                                                                            int idGiocatore)
{
    Statement st = prepare(SQL_GIOCATORE_ALLENAMENTI);
    st.bind(":stagione", idStagione).bind(":giocatore", idGiocatore);
    QList<StatGiocatoreAllenamento> result;
    while (st.step())
        result.append({st.text(0), st.int64(1) != 0, PresenzaAllenamento::signedCode(st.int64(2))});
    return result;
}

QList<DaoStatistiche::StatGiocatorePartita> DaoStatistiche::getStatGiocatorePartite(int idStagione, int idGiocatore,
                                                                                    int tipo)
{
    Statement st = prepare(SQL_GIOCATORE_PARTITE);
    st.bind(":stagione", idStagione).bind(":giocatore", idGiocatore).bind(":tipo", tipoFilter(tipo));
    QList<StatGiocatorePartita> result;
    while (st.step()) {
        // Columns 3 to 11 feed the Convocato in the order of the SELECT list. The player id comes
        // from the argument, and the null text and false fill the two parameters for which the
        // statement reads no column.
        result.append(
            {st.text(0), st.text(1), st.text(2),
             Convocato(st.integer(3), idGiocatore, QString(), st.integer(4), st.integer(5), false, st.integer(6),
                       st.integer(7), st.integer(8), st.integer(9), st.integer(10), st.real(11))});
    }
    return result;
}

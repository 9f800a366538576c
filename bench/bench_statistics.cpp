// The statistics queries on a full season (40 players, 300 trainings with attendance, Borg ratings
// and phases, 60 matches of mixed types with call-ups and results), each timed beside the same SQL
// with the same values run by the sqlite3 shell on the same file in the same run. The shell's
// .timer counts whole milliseconds, so its figure is a mean over many runs; ours is given as the
// median of all runs and the best round's mean, and the ratio is mean to mean.
// Then the players table on the same season: entering it up to its first paint beside its query
// alone, and a re-sort with its repaint beside the sort alone; the other tables the same way, and the
// monthly attendance grid's and the player sheet pages' entries beside their queries.
#include "App.h"
#include "BenchSupport.h"
#include "Database.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Statement.h"
#include "Transaction.h"
#include "Version.h"
#include "dao/DaoStagione.h"
#include "dao/DaoStatistiche.h"
#include "screens/SceneNames.h"
#include "screens/statistics/StatisticheAllenamentiScreen.h"
#include "screens/statistics/StatisticheGiocatoriScreen.h"
#include "screens/statistics/StatistichePartitaScreen.h"
#include "styles/OrvaldaStyle.h"
#include "utils/Clock.h"
#include "widgets/ReportTable.h"
#include "widgets/pulsante_statisti.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

// Ids run from 1 to each of these counts, so the whole season is 12,000 attendance rows (300 x 40)
// and 2,400 call-up rows (60 x 40). The queries for player 7 further down need at least seven
// players.
constexpr int Players = 40;
constexpr int Trainings = 300;
constexpr int Matches = 60;
// The machine is shared: both sides are measured in alternating rounds and each keeps its best
// round, so that a burst of load elsewhere does not land on one side only.
constexpr int Rounds = 7;
// With seven rounds this gives 280 timed calls for each query, and the median is taken over all of
// them. The shell runs each statement 100 times in each round, because a single whole-millisecond
// reading says little about a fast query.
constexpr int OurRuns = 40;
constexpr int ShellRuns = 100;
// The median of our runs is held against TargetMs and the ratio of the best means against
// TargetRatio. The closing summary line spells both figures out in its text, so it has to change
// along with them.
constexpr double TargetMs = 50;
constexpr double TargetRatio = 1.2;
// The season row below repeats this name as an SQL literal and the matches use it as home or away
// team. The match queries receive it too, so all of these must stay equal.
const QString Club = QStringLiteral("ASD Bench");

// Fills the empty database with one season under id 1, the id that every later query and screen
// entry uses. The values come from one random stream, so adding, removing or reordering a draw
// changes everything generated after it.
void generate(Database &db)
{
    // The seed is fixed so that runs built with the same standard library measure the same data
    // and their timings can be compared.
    std::mt19937 rnd(20250901);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd); };
    // One transaction spans all the inserts; otherwise SQLite would commit each of the more than
    // 14,000 rows by itself. The prepared statements live in inner blocks and are gone before the
    // commit.
    Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO stagione (id, anno, id_categoria, nome_categoria, societa, livello) "
                           "VALUES (1, 2025, 5, '', 'ASD Bench', 2)"));
    {
        Statement st = db.prepare(QStringLiteral("INSERT INTO giocatore (id_giocatore, id_stagione, nome, cognome, "
                                                 "anno, ruolo, telefono, attivo) VALUES (?, 1, ?, ?, 2010, "
                                                 "'Centrale', '', ?)"));
        // Surnames count down while ids count up: player 1 is Cognome39 and player 40 is
        // Cognome00, so the order of ids is the reverse of the order of names. Players 20 and 40
        // get attivo 0.
        for (int i = 1; i <= Players; ++i) {
            // SQLite accepts new bindings only on a statement that has been reset since its last
            // run, so each pass starts with this.
            st.reset();
            st.bind(1, i)
                .bind(2, QStringLiteral("Nome%1").arg(i))
                .bind(3, QStringLiteral("Cognome%1").arg(Players - i, 2, 10, QLatin1Char('0')))
                .bind(4, i % 20 == 0 ? 0 : 1)
                .exec();
        }
    }
    const QDateTime first(QDate(2025, 8, 25), QTime(18, 0));
    {
        // Numbered placeholders let the phase loop bind index 4 + k straight to ?4 to ?10. The
        // season id and the collaborator are literals and take no index.
        Statement t = db.prepare(QStringLiteral(
            "INSERT INTO allenamento (id_allenamento, id_stagione, quando, luogo, collaboratore, fase1durata, "
            "fase2durata, fase3durata, fase4durata, fase5durata, fase6durata, fase7durata) "
            "VALUES (?1, 1, ?2, ?3, 'Mister', ?4, ?5, ?6, ?7, ?8, ?9, ?10)"));
        Statement p = db.prepare(QStringLiteral("INSERT INTO presenze_allenamento (id_allenamento, id_giocatore, "
                                                "presente, casacca, voto_borg) VALUES (?, ?, ?, ?, ?)"));
        // Integer division spreads the 300 trainings over 280 days: number 1 falls on day 0,
        // number 150 on day 140 and number 300 on day 280, which is 1 June 2026 and still inside
        // the range queried in main.
        for (int i = 1; i <= Trainings; ++i) {
            // Most days one training in the evening; every tenth day a second one in the morning.
            QDateTime when = first.addDays(i * 280 / Trainings);
            // Nine hours back from 18:00 is 09:00 of the same date, so the day a training counts
            // for does not move.
            if (i % 10 == 0)
                when = when.addSecs(-9 * 3600);
            t.reset();
            t.bind(1, i).bindDateTime(2, when).bind(3, i % 3 ? QStringLiteral("Campo A") : QStringLiteral("palestra"));
            // Every 25th training has all seven phases at zero, which gives the queries sessions
            // without any duration. The others total at most 210.
            for (int k = 0; k < 7; ++k)
                t.bind(4 + k, i % 25 == 0 ? 0 : pick(0, 30));
            t.exec();
            for (int g = 1; g <= Players; ++g) {
                // The draw runs from 0 to 99, so 85 of its 100 values mean present.
                const bool presente = pick(0, 99) < 85;
                p.reset();
                p.bind(1, i).bind(2, g).bind(3, presente ? 1 : 0);
                // An absent player's casacca is 4294967296 minus 1 to 5, that is 4294967295 down
                // to 4294967291, the unsigned 32-bit form of -1 to -5. The LL suffix keeps the
                // subtraction in 64 bits, since these values do not fit an int.
                p.bind(4, presente ? pick(0, 4) : 4294967296LL - pick(1, 5));
                // Three out of four present players get a rating from 0 to 10. The rest, and
                // everyone absent, get NULL, which is distinct from a rating of 0.
                if (presente && pick(0, 3))
                    p.bind(5, pick(0, 10));
                else
                    p.bindNull(5);
                p.exec();
            }
        }
    }
    {
        Statement m = db.prepare(
            QStringLiteral("INSERT INTO partita (id_partita, id_stagione, quando, luogo, collaboratore, squadra_casa, "
                           "squadra_ospite, ritrovo_luogo, ritrovo_quando, gol_casa, gol_ospite, tipo) "
                           "VALUES (?1, 1, ?2, '', '', ?3, ?4, '', NULL, ?5, ?6, ?7)"));
        Statement c = db.prepare(QStringLiteral(
            "INSERT INTO convocati (id_partita, id_giocatore, numero, pos0_21, minuti_giocati, gol, assist, "
            "gialli, rossi, voto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Matches are spread like the trainings but five days later: match 1 falls on day 4 + 5 =
        // 9 (3 September 2025) and match 60 on day 285 (6 June 2026).
        for (int i = 1; i <= Matches; ++i) {
            // Odd matches are at home and even ones away, so the club appears in both team columns
            // and its own goals are in gol_casa or gol_ospite accordingly.
            const bool casa = i % 2;
            m.reset();
            // The type tests multiples of five first: match 35 divides by both 5 and 7 and gets 0,
            // not 2. Over 60 matches that makes 12 of type 0, 7 of type 2 and 41 of type 1.
            m.bind(1, i)
                .bindDateTime(2, QDateTime(first.date().addDays(i * 280 / Matches + 5), QTime(15, 30)))
                .bind(3, casa ? Club : QStringLiteral("Avversari%1").arg(i))
                .bind(4, casa ? QStringLiteral("Avversari%1").arg(i) : Club)
                .bind(5, pick(0, 4))
                .bind(6, pick(0, 4))
                .bind(7, i % 5 == 0 ? 0 : (i % 7 == 0 ? 2 : 1))
                .exec();
            for (int g = 1; g <= Players; ++g) {
                // Players 1 to 18 take the slots 0 to 17, each exactly once because 18 consecutive
                // numbers have different remainders, and they shift by one every match. In match
                // 1, player 1 has slot 2 and player 17 slot 0. Players 19 to 40 get a negative
                // slot from -2 to -7.
                const int slot = g <= 18 ? (g + i) % 18 : -2 - pick(0, 5);
                c.reset();
                c.bind(1, i).bind(2, g).bind(3, g).bind(4, slot);
                // A negative slot leaves minutes, goals and all that follows at zero, and no
                // random number is drawn for it.
                c.bind(5, slot >= 0 ? pick(0, 90) : 0).bind(6, slot >= 0 ? pick(0, 1) : 0);
                // The negated draw is true only for 0, so a yellow card has one chance in seven,
                // and a red card below one in 41.
                c.bind(7, slot >= 0 ? pick(0, 1) : 0).bind(8, slot >= 0 && !pick(0, 6) ? 1 : 0);
                // Halving a whole number from 10 to 18 gives votes from 5.0 to 9.0 in steps of a
                // half.
                c.bind(9, slot >= 0 && !pick(0, 40) ? 1 : 0).bind(10, slot >= 0 ? pick(10, 18) / 2.0 : 0.0);
                c.exec();
            }
        }
    }
    // The shell reads the same file from another process and would not see uncommitted rows.
    tx.commit();
}

// Our runs of one round, in milliseconds.
std::vector<double> ours(const std::function<void()> &call)
{
    // Each call is timed separately instead of the loop as a whole, because the caller needs
    // single values for the median as well as the mean.
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < OurRuns; ++i) {
        timer.start();
        call();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return ms;
}

// An empty list gives 0 instead of a division by zero.
double mean(const std::vector<double> &ms)
{
    double sum = 0;
    for (double v : ms)
        sum += v;
    return ms.empty() ? 0 : sum / double(ms.size());
}

// The mean of the shell's own timings of the statements, run ShellRuns times each with the given
// values; -1 when the shell cannot be run.
double shell(const QString &file, const QMap<QString, QString> &params, const QStringList &sql)
{
    // The whole session is one script on standard input: parameters first, then an untimed pass,
    // then the timed passes. Starting the process and the first reads from the file therefore stay
    // out of the figures.
    QString script;
    for (auto p = params.cbegin(); p != params.cend(); ++p)
        script += QStringLiteral(".parameter set %1 %2\n").arg(p.key(), p.value());
    // The rows are thrown away so that printing them does not fill the pipe. The timing lines are
    // still expected on standard output, and the count below catches the case where they do not
    // arrive.
    script += QStringLiteral(".output /dev/null\n");
    for (const QString &s : sql)
        script += s + QStringLiteral(";\n"); // warm-up, not timed
    // Switched on only after the warm-up; earlier, the extra timing lines would break the count
    // check.
    script += QStringLiteral(".timer on\n");
    for (int i = 0; i < ShellRuns; ++i)
        for (const QString &s : sql)
            script += s + QStringLiteral(";\n");

    QProcess proc;
    proc.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file});
    if (!proc.waitForStarted())
        return -1;
    // Closing the channel gives the shell its end of input, which makes it quit. Without that, the
    // wait below, which has no time limit, would never return.
    proc.write(script.toUtf8());
    proc.closeWriteChannel();
    proc.waitForFinished(-1);
    const QString out = QString::fromUtf8(proc.readAllStandardOutput());
    static const QRegularExpression real(QStringLiteral("Run Time: real ([0-9.]+)"));
    double sum = 0;
    int count = 0;
    for (auto it = real.globalMatch(out); it.hasNext();) {
        // The shell reports seconds; everything here is in milliseconds.
        sum += it.next().captured(1).toDouble() * 1000.0;
        ++count;
    }
    // Two statements must yield 200 timings. Any other number means the sum does not stand for the
    // full set of runs, so it is discarded.
    if (count != ShellRuns * int(sql.size()))
        return -1;
    // The divisor is the number of runs, not of timings: for a query made of two statements the
    // result is the sum of their means, comparable with one call of ours that runs both.
    return sum / ShellRuns;
}

// The double quotes keep the value one argument of the dot command, and the single quotes make it
// SQL text. Bare, 2025-10-01 would be evaluated as a subtraction and give 2014. The text itself
// must contain neither kind of quote.
QString quoted(const QString &text)
{
    return QStringLiteral("\"'%1'\"").arg(text);
}

} // namespace

// The players table of the whole season: entry to first paint within 100 ms, a re-sort with its
// repaint within a frame (16 ms).
bool playersTable(const QDateTime &from, const QDateTime &to)
{
    // Pins the clock to the end of the season, so that code asking it for the time gets 30 June
    // 2026 whatever the day of the run.
    Clock::set([to] { return to; });
    Session &session = App::getSession();
    // The result is dereferenced unchecked, so generate() must have stored season 1 before.
    session.set(QStringLiteral("cur_stagione"), QVariant::fromValue(*DaoStagione::getStagioneById(1)));
    session.set(QStringLiteral("cognomemister"), QStringLiteral("Rossi"));
    DocumentClass window(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
    window.resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
    window.show();
    QApplication::processEvents();

    // Two extra runs come first and are not recorded, so one-time loading does not weigh on the
    // figures.
    const int runs = 40;
    std::vector<double> entry, query, resort, sortOnly;
    for (int run = 0; run < runs + 2; ++run) {
        // Each run starts from the home scene, so that the table is entered anew. Deferred deletes
        // are sent by hand because no event loop is running, and before the timer starts, so
        // clearing away the previous screen is not charged to this entry.
        window.showPosition(SceneNames::HOME, 24);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QElapsedTimer timer;
        timer.start();
        window.showPosition(SceneNames::STATISTICHEGIOCATORI, 1);
        auto *screen = window.screen<StatisticheGiocatoriScreen>();
        if (!screen) {
            std::fprintf(stderr, "no players table\n");
            return false;
        }
        // Grabbing renders the stage at once, which puts the first paint inside the measured time
        // without waiting for a paint event.
        window.stage()->grab();
        const double e = timer.nsecsElapsed() / 1e6;

        timer.restart();
        DaoStatistiche::getStatGiocatori(1, from, to, Symbols::PAR_CAMPIONATO);
        const double q = timer.nsecsElapsed() / 1e6;

        // The sort column alternates between runs: goals on odd ones, minutes on even ones.
        pulsante_statisti *button = run % 2 ? screen->ord_gol_btn : screen->ord_minuti_btn;
        timer.restart();
        button->click();
        screen->cond_giocatori_sw->repaint();
        const double r = timer.nsecsElapsed() / 1e6;

        // The rows are fetched before the timer restarts, and sorting this list leaves the
        // screen's order alone.
        QList<DaoStatistiche::StatGiocatore> rows = screen->statGioc();
        timer.restart();
        // Sorts by the column the button did not use. The rows were just put in order by the other
        // one, and sorting them again by the same column would time an already sorted list.
        StatisticheGiocatoriScreen::sortRecords(rows, run % 2 ? QStringLiteral("minuti") : QStringLiteral("gol"), true);
        const double so = timer.nsecsElapsed() / 1e6;
        if (run >= 2) {
            entry.push_back(e);
            query.push_back(q);
            resort.push_back(r);
            sortOnly.push_back(so);
        }
    }
    std::printf("players table, %d runs each:\n", runs);
    reportPaired("entry to first paint / its query", entry, query, 0);
    reportPaired("re-sort and repaint / the sort alone", resort, sortOnly, 0);
    // Medians decide, so a single slow run on a busy machine does not fail the target.
    const bool ok = medianOf(entry) < 100 && medianOf(resort) < 16;
    std::printf("%s\n", ok ? "entry within 100 ms, re-sort within 16 ms" : "players table targets missed");
    Clock::set({});
    return ok;
}

// The trainings or the matches table of the whole season: entry to first paint within 100 ms
// beside its queries, a sort (a query and a repaint) and a page turn (a repaint) within 16 ms.
template <typename S>
bool pagedTable(const char *what, const QString &scene, const QDateTime &to, const std::function<void()> &queries,
                const std::function<void(S *, int)> &sort)
{
    // S has to offer page(), pages() and the two page buttons. The caller supplies the queries and
    // the sort click, which is all that differs between the tables.
    Clock::set([to] { return to; });
    Session &session = App::getSession();
    session.set(QStringLiteral("cur_stagione"), QVariant::fromValue(*DaoStagione::getStagioneById(1)));
    session.set(QStringLiteral("cognomemister"), QStringLiteral("Rossi"));
    DocumentClass window(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
    window.resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
    window.show();
    QApplication::processEvents();

    const int runs = 40;
    std::vector<double> entry, query, sorted, paged, repaint;
    for (int run = 0; run < runs + 2; ++run) {
        window.showPosition(SceneNames::HOME, 24);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QElapsedTimer timer;
        timer.start();
        window.showPosition(scene, 1);
        auto *screen = window.screen<S>();
        if (!screen) {
            std::fprintf(stderr, "no %s\n", what);
            return false;
        }
        window.stage()->grab();
        const double e = timer.nsecsElapsed() / 1e6;

        timer.restart();
        queries();
        const double q = timer.nsecsElapsed() / 1e6;

        // The sort is timed with an immediate repaint, since an update that is only scheduled
        // would be painted after the timer has been read.
        timer.restart();
        sort(screen, run);
        window.stage()->repaint();
        const double so = timer.nsecsElapsed() / 1e6;

        timer.restart();
        // On the last page the turn goes backwards. Which page the sort left open therefore does
        // not matter.
        if (screen->page() < screen->pages())
            screen->pag_next_btn->click();
        else
            screen->pag_prev_btn->click();
        window.stage()->repaint();
        const double p = timer.nsecsElapsed() / 1e6;

        // A repaint with nothing changed is the baseline for both the sort and the page turn, so
        // their excess over it is the cost of the action itself.
        timer.restart();
        window.stage()->repaint();
        const double r = timer.nsecsElapsed() / 1e6;
        if (run >= 2) {
            entry.push_back(e);
            query.push_back(q);
            sorted.push_back(so);
            paged.push_back(p);
            repaint.push_back(r);
        }
    }
    std::printf("%s, %d runs each:\n", what, runs);
    reportPaired("entry to first paint / its queries", entry, query, 0);
    reportPaired("sort and repaint / a repaint alone", sorted, repaint, 0);
    reportPaired("page turn and repaint / a repaint alone", paged, repaint, 0);
    const bool ok = medianOf(entry) < 100 && medianOf(sorted) < 16 && medianOf(paged) < 16;
    std::printf("%s\n", ok ? "entry within 100 ms, sort and page turn within 16 ms" : "table targets missed");
    Clock::set({});
    return ok;
}

// A page without sorting of the whole season: entry to first paint within 100 ms beside its query.
bool pageEntry(const char *what, const QString &scene, int position, const QDateTime &to,
               const std::function<void()> &queries)
{
    // The set-up matches the tables' one, but the position is a parameter because one scene can
    // hold several pages, as the player sheet does at 1 and 3.
    Clock::set([to] { return to; });
    Session &session = App::getSession();
    session.set(QStringLiteral("cur_stagione"), QVariant::fromValue(*DaoStagione::getStagioneById(1)));
    session.set(QStringLiteral("cognomemister"), QStringLiteral("Rossi"));
    DocumentClass window(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
    window.resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
    window.show();
    QApplication::processEvents();

    const int runs = 40;
    std::vector<double> entry, query;
    for (int run = 0; run < runs + 2; ++run) {
        window.showPosition(SceneNames::HOME, 24);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QElapsedTimer timer;
        timer.start();
        window.showPosition(scene, position);
        // Comparing the scene name is enough here, since no member of the screen is used and its
        // type need not be known.
        if (window.currentScene() != scene) {
            std::fprintf(stderr, "no %s\n", what);
            return false;
        }
        window.stage()->grab();
        const double e = timer.nsecsElapsed() / 1e6;

        timer.restart();
        queries();
        const double q = timer.nsecsElapsed() / 1e6;
        if (run >= 2) {
            entry.push_back(e);
            query.push_back(q);
        }
    }
    std::printf("%s, %d runs each:\n", what, runs);
    reportPaired("entry to first paint / its query", entry, query, 0);
    const bool ok = medianOf(entry) < 100;
    std::printf("%s\n", ok ? "entry within 100 ms" : "page target missed");
    Clock::set({});
    return ok;
}

int main(int argc, char **argv)
{
    // Qt picks its platform when the application object is constructed, so the default has to be
    // in the environment before that. A value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    OrvaldaStyle::apply(app);
    // Declared before the platform that receives its path, so the directory outlives it and is
    // removed when main ends.
    QTemporaryDir dir;
    BenchPlatform platform(dir.path());
    Platform::setInstance(&platform);
    App::resetDbFile();
    if (Version::prepareDatabase() != 0) {
        std::fprintf(stderr, "database not ready\n");
        return 1;
    }
    Database &db = App::getConnection();
    generate(db);
    const QString file = db.path();

    // The whole season, as the screens open it: first event to today's end, league matches.
    const QDateTime from(QDate(2025, 8, 25), QTime(0, 0));
    // The last training and the last match both fall before this, so the range takes in the whole
    // generated season.
    const QDateTime to(QDate(2026, 6, 30), QTime(23, 59, 59));
    const int league = Symbols::PAR_CAMPIONATO;
    // The shell gets its bounds from the same helpers as the DAO offers, so both sides compare
    // against identical text. The end is handed over as the day after, just as October ends at
    // 2025-11-01 below.
    const QString inizio = DaoStatistiche::dayText(from), fine = DaoStatistiche::dayAfterText(to);
    const QMap<QString, QString> range = {
        {":stagione", "1"}, {":inizio", quoted(inizio)}, {":fine", quoted(fine)}, {":tipo", QString::number(league)}};
    const QMap<QString, QString> tail = {{":stagione", "1"}, {":fine", quoted(fine)}};
    const QMap<QString, QString> mese = {
        {":stagione", "1"}, {":inizio", quoted("2025-10-01")}, {":fine", quoted("2025-11-01")}};
    // NULL stays unquoted so that the shell stores a real SQL NULL, not the word. It matches the
    // calls below, which name no match type.
    const QMap<QString, QString> giocatore = {{":stagione", "1"}, {":giocatore", "7"}, {":tipo", "NULL"}};

    auto sql = [](const char *text) { return QString::fromUtf8(text); };

    // Ties a call to the statements and values the shell runs for it. The ratio means something
    // only while sql lists what the call really executes and params holds the same values.
    struct Case
    {
        const char *name;
        std::function<void()> call;
        QMap<QString, QString> params;
        QStringList sql;
    };
    // The lambdas capture main's locals by reference, which works because the list is used up
    // inside main. Two entries share SQL_PARTITE, so their ratios differ by what each call does
    // with the rows.
    const std::vector<Case> cases = {
        {"getStatGiocatori (two statements)",
         [&] { DaoStatistiche::getStatGiocatori(1, from, to, league); },
         range,
         {sql(DaoStatistiche::SQL_GIOCATORI_PARTITE), sql(DaoStatistiche::SQL_GIOCATORI_PRESENZE)}},
        {"getStatPartite",
         [&] { DaoStatistiche::getStatPartite(1, from, to, Club, league, QStringLiteral("gol_fatti")); },
         tail,
         {sql(DaoStatistiche::SQL_PARTITE)}},
        {"getStatPartiteGlob",
         [&] { DaoStatistiche::getStatPartiteGlob(1, from, to, Club, league); },
         tail,
         {sql(DaoStatistiche::SQL_PARTITE)}},
        {"getStatAllenamenti",
         [&] { DaoStatistiche::getStatAllenamenti(1, from, to, QStringLiteral("presenze")); },
         tail,
         {sql(DaoStatistiche::SQL_ALLENAMENTI)}},
        {"getStatAllenamentiGlob",
         [&] { DaoStatistiche::getStatAllenamentiGlob(1, from, to); },
         range,
         {sql(DaoStatistiche::SQL_ALLENAMENTI_GLOB)}},
        {"getStatGiocatoriAllenamentiMese",
         [&] { DaoStatistiche::getStatGiocatoriAllenamentiMese(1, 10, 2025); },
         mese,
         {sql(DaoStatistiche::SQL_ALLENAMENTI_MESE)}},
        {"getStatGiocatoreAllenamenti",
         [&] { DaoStatistiche::getStatGiocatoreAllenamenti(1, 7); },
         giocatore,
         {sql(DaoStatistiche::SQL_GIOCATORE_ALLENAMENTI)}},
        {"getStatGiocatorePartite",
         [&] { DaoStatistiche::getStatGiocatorePartite(1, 7); },
         giocatore,
         {sql(DaoStatistiche::SQL_GIOCATORE_PARTITE)}},
    };

    std::printf("season of %d players, %d trainings, %d matches; %d rounds of %d runs (ours) and %d (shell)\n", Players,
                Trainings, Matches, Rounds, OurRuns, ShellRuns);
    std::printf("%-36s %10s %10s %10s %7s  %s\n", "operation", "median ms", "best mean", "shell mean", "ratio",
                "target");
    bool met = true;
    for (const Case &c : cases) {
        c.call(); // warm-up, as the shell's first untimed run
        std::vector<double> all;
        // A negative value means no round has been counted yet.
        double bestOurs = -1, bestShell = -1;
        for (int r = 0; r < Rounds; ++r) {
            // Our runs and the shell's follow each other within every round, so a slow spell on
            // the machine tends to touch both.
            const std::vector<double> round = ours(c.call);
            all.insert(all.end(), round.begin(), round.end());
            const double m = mean(round);
            bestOurs = bestOurs < 0 ? m : std::min(bestOurs, m);
            const double s = shell(file, c.params, c.sql);
            // A failed round returns -1 and is passed over, as is one whose timings all read zero;
            // the remaining rounds still give a result.
            if (s > 0)
                bestShell = bestShell < 0 ? s : std::min(bestShell, s);
        }
        // The index below is the median only in sorted order: with 280 values it is element 140,
        // the upper of the two middle ones.
        std::sort(all.begin(), all.end());
        const double median = all[all.size() / 2];
        // Without a shell figure the ratio is shown as 0. That would be under the target, which is
        // why the check below also asks for a shell time above zero.
        const double ratio = bestShell > 0 ? bestOurs / bestShell : 0;
        const bool ok = median < TargetMs && bestShell > 0 && ratio <= TargetRatio;
        met = met && ok;
        std::printf("%-36s %10.3f %10.3f %10.3f %7.2f  %s\n", c.name, median, bestOurs, bestShell, ratio,
                    bestShell < 0 ? "no shell" : (ok ? "ok" : "missed"));
    }
    std::printf("%s\n", met ? "all within 50 ms and 1.2x of the shell" : "some targets missed");
    // The call stands before && met, here and in the steps below, so that each table is measured
    // even after an earlier miss.
    met = playersTable(from, to) && met;
    // Entering this table runs both the list and the totals query, so the baseline runs both as
    // well.
    met = pagedTable<StatisticheAllenamentiScreen>(
              "trainings table", SceneNames::STATISTICHEALLENAMENTI, to,
              [&] {
                  DaoStatistiche::getStatAllenamenti(1, from, to);
                  DaoStatistiche::getStatAllenamentiGlob(1, from, to);
              },
              [](StatisticheAllenamentiScreen *s, int run) {
                  (run % 2 ? s->ord_luogo_allen_btn : s->ord_presenti_allen_btn)->click();
              }) &&
          met;
    // As for the trainings, the sort column alternates with the run number, so consecutive runs do
    // not ask for the same order.
    met = pagedTable<StatistichePartitaScreen>(
              "matches table", SceneNames::STATISTICHEPARTITA, to,
              [&] {
                  DaoStatistiche::getStatPartite(1, from, to, Club, league);
                  DaoStatistiche::getStatPartiteGlob(1, from, to, Club, league);
              },
              [](StatistichePartitaScreen *s, int run) {
                  (run % 2 ? s->ord_gol_fatti_btn : s->ord_tipo_btn)->click();
              }) &&
          met;
    // The monthly grid of the season's 40 players in a month of trainings.
    App::getSession().set(SessionKeys::YEAR_MONTH, QVariantList{2025, 10});
    // The session entry above holds year then month, while the query takes month then year. Both
    // must name October 2025, or the page and its baseline would cover different months.
    met = pageEntry("monthly attendance grid", SceneNames::STATISTICHEALLENAMENTIPRESENZE, 1, to,
                    [] { DaoStatistiche::getStatGiocatoriAllenamentiMese(1, 10, 2025); }) &&
          met;
    // The player sheet's two pages for one player of the season.
    for (const Giocatore &g : DaoStagione::getStagioneById(1)->getGiocatori()) {
        // The id has to be the one passed to the two player queries below, so that the sheet and
        // its baseline concern the same player.
        if (g.getId() == 7)
            App::getSession().set(SessionKeys::GIOCATORE_STAT, QVariant::fromValue(g));
    }
    met = pageEntry("player training calendar", SceneNames::STATISTICHEPRESENZE, 1, to,
                    [] { DaoStatistiche::getStatGiocatoreAllenamenti(1, 7); }) &&
          met;
    // Same scene as the training calendar, at another position. Its baseline asks for league
    // matches only, unlike the shell comparison above, which takes every type.
    met = pageEntry("player match sheet", SceneNames::STATISTICHEPRESENZE, 3, to,
                    [] { DaoStatistiche::getStatGiocatorePartite(1, 7, Symbols::PAR_CAMPIONATO); }) &&
          met;
    // The platform is a local object, so the global pointer to it is cleared before it goes out of
    // scope.
    Platform::setInstance(nullptr);
    App::resetDbFile();
    return 0;
}

// Saving a match as the editor's call-ups tab does it (modificaConvocati): 22 call-ups (20 squad
// players, 2 from outside the squad) with 6 assignments to prune, on the generated season's file
// and on one with 3,000 trainings. Each save is paired with its floor, one tiny commit (a
// one-row update in its own transaction) on the same file, run by run.
// Run: build/bench/bench_matches [runs]

#include "BenchSupport.h"
#include "SeasonSeed.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "dao/DaoPartita.h"
#include "entity/Stagione.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Entry k of both lists comes from the same run, so the two must grow together for the paired
// report.
struct Figures
{
    std::vector<double> save, commit;
};

// Runs the saves on a fresh file of that size; false when anything failed.
bool measure(const QString &root, int trainings, int runs, Figures &out)
{
    BenchPlatform platform(root);
    Platform::setInstance(&platform);
    App::resetDbFile();
    // Each step depends on the one before. When the database, the season or the match fails, p
    // stays empty, the loop is skipped and the function returns false.
    bool ok = Version::prepareDatabase() == 0;
    const int idStagione = ok ? SeasonSeed::seed({20, trainings, 60, false}) : -1;
    ok = ok && idStagione > 0;
    const std::optional<Stagione> stagione = ok ? DaoStagione::getStagioneById(idStagione) : std::nullopt;
    std::optional<Partita> p;
    if (stagione) {
        const QDateTime kickOff = SeasonSeed::start().addDays(100);
        p = DaoPartita::insertPartita(*stagione, kickOff, QStringLiteral("Campo"), QString(), QStringLiteral("Casa"),
                                      QStringLiteral("Ospite"), QStringLiteral("Bar"), kickOff.addSecs(-3600), 1, 11);
    }
    if (p) {
        // The match starts from its own call-ups, and two players flagged as outsiders are added
        // to make the 22 that each save is checked for. p then takes the match as the save
        // returned it.
        QList<Convocato> first = *p->getConvocati();
        for (int i = 0; i < 2; ++i)
            first << Convocato(p->getId_Partita(), -1, QStringLiteral("Esterno%1 E.").arg(i), 0, -1, true);
        p = DaoPartita::modificaConvocati(*p, first);
    }
    // Creates the row that the floor's UPDATE changes. Without it the update would match nothing
    // and the commit would have no row to write.
    DaoConfig::set_config(QStringLiteral("bench"), QStringLiteral("0"));
    Database &db = App::getConnection();
    // One run more than asked for, because run 0 is carried out but not recorded.
    for (int run = 0; p && run < runs + 1; ++run) {
        const int id = p->getId_Partita();
        QList<Convocato> list = *p->getConvocati();
        for (int i = 0; i < list.size(); ++i) {
            // Positions shift by one each run, so the values change between saves and no two
            // players share one. With 22 players and run 3, player 20 gets 23 % 22 = 1.
            list[i].setPos0_21((i + run) % list.size());
            list[i].setNumero(i + 1);
            list[i].setMinutiGiocati(run % 90);
        }
        // The assignments name players spread over the list, so that each save prunes some of them.
        auto entry = [&](int i) {
            // The index wraps round the list. An entry is the player's id, with an E added for an
            // outsider: 7 gives "7", or "7E" from outside the squad.
            const Convocato &c = list[i % list.size()];
            return QString::number(c.getId_Giocatore()) + (c.isEsterno() ? QStringLiteral("E") : QString());
        };
        // Together the six name twelve players in a row, from run to run + 11, several in one
        // entry being joined by "#@". They are written again before each timed save, outside the
        // clock, so that every save finds them in place.
        const QList<Consegna> consegne{
            Consegna(-1, id, QStringLiteral("Capitano"), entry(run), 0),
            Consegna(-1, id, QStringLiteral("Vice capitano"), entry(run + 1), 1),
            Consegna(-1, id, QStringLiteral("Attacco"), entry(run + 2) + "#@" + entry(run + 3) + "#@" + entry(run + 4),
                     2),
            Consegna(-1, id, QStringLiteral("Inserimenti"), entry(run + 5) + "#@" + entry(run + 6), 2),
            Consegna(-1, id, QStringLiteral("Difesa"), entry(run + 7) + "#@" + entry(run + 8) + "#@" + entry(run + 9),
                     3),
            Consegna(-1, id, QStringLiteral("Marcatura"), entry(run + 10) + "#@" + entry(run + 11), 3)};
        if (!DaoPartita::modificaConsegne(id, consegne))
            break;

        QElapsedTimer clock;
        clock.start();
        {
            // The braces end the transaction object before the clock is read, so its clean-up
            // counts in the floor too.
            Transaction tx(db);
            db.prepare(QStringLiteral("UPDATE config SET value = :v WHERE key = 'bench'")).bind(":v", run).exec();
            tx.commit();
        }
        const double commit = clock.nsecsElapsed() / 1e6;
        clock.start();
        const std::optional<Partita> saved = DaoPartita::modificaConvocati(*p, list);
        const double save = clock.nsecsElapsed() / 1e6;
        // A save that fails or comes back without exactly 22 call-ups empties p, which ends the
        // loop and makes the function return false.
        if (!saved || saved->getConvocati()->size() != 22) {
            p.reset();
            break;
        }
        // The next run builds its list from what was just saved, not from the first state.
        p = saved;
        if (run == 0)
            continue;
        out.commit.push_back(commit);
        out.save.push_back(save);
    }
    App::resetDbFile();
    // The platform object is local to this function, so the pointer to it is cleared before it
    // goes.
    Platform::setInstance(nullptr);
    return p.has_value();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc >= 2 ? qMax(1, atoi(argv[1])) : 100;
    QTemporaryDir season, scale;
    Figures small, large;
    // Each size has its own folder, so the two database files stay apart. If the first measurement
    // fails, the second is not started.
    if (!measure(season.path(), 300, runs, small) || !measure(scale.path(), 3000, runs, large)) {
        std::fprintf(stderr, "save failed\n");
        return 1;
    }
    std::printf("match save, 22 call-ups and 6 assignments, %d paired runs on a database file:\n", runs);
    const double a = reportPaired("season of 300 trainings", small.save, small.commit, 2.0);
    const double b = reportPaired("file of 3,000 trainings", large.save, large.commit, 2.0);
    // Dividing the two ratios takes out the cost of a commit on each file and leaves the effect of
    // size. With 1.50 and 1.65 the result is 1.10, within the target.
    std::printf("%-44s ratio %6.2f x  (target 1.2 x: %s)\n", "3,000 against 300 trainings, each over its floor", b / a,
                b / a <= 1.2 ? "met" : "NOT met");
    return 0;
}

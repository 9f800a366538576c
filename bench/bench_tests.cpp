// Prints how long the measurement entry takes for a squad of 40: the save of one kind's 40 measures
// of a session (one transaction: read, delete, 40 inserts, commit), each run beside the floor of the
// same file in the same run: one commit of a transaction that changes a single row, which pays the
// file's one sync as the save does. A commit of a transaction that writes nothing is printed too,
// for scale. Then the entry screen's set-up and first drawing with the 40 rows, the parameter
// screens', and the three report pages' (ranking, measurements, player sheet) over nine sessions.
// Run: build/bench/bench_tests [runs]   (on the offscreen platform unless one is set)
#include "BenchSupport.h"
#include "Database.h"
#include "OrvaldaApplication.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Statement.h"
#include "dao/DaoStagione.h"
#include "dao/DaoTest.h"
#include "screens/tests/TestCondividiGiocatorePage.h"
#include "screens/tests/TestInserisciScreen.h"

#include <QElapsedTimer>
#include <QPixmap>

#include <cstdio>
#include <vector>

namespace {

constexpr int Players = 40;
constexpr double TargetRatio = 3.0;
constexpr double TargetShowMs = 100.0;
constexpr int Sessions = 9;

} // namespace

int main(int argc, char **argv)
{
    useOffscreenPlatform();
    OrvaldaApplication app(argc, argv);
    const int runs = runsFrom(argc, argv, 50);

    BenchDatabase database;
    if (!database.ready())
        return 1;
    const auto stagione = DaoStagione::insertStagione(5, QString(), 2024, QStringLiteral("Bench"), 2);
    for (int i = 0; i < Players; ++i) {
        if (addBenchPlayer(stagione->getId(), QStringLiteral("Cognome%1").arg(i, 2, 10, QLatin1Char('0'))) < 0)
            return 1;
    }
    const Stagione season = *DaoStagione::getStagioneById(stagione->getId());
    Test test = *DaoTest::getTestByIdStagione(season.getId());
    const int idSessione = test.add_sessione(QStringLiteral("Sessione 1"));
    // Speed measures stored already: the save of aerobic power merges into rows that exist.
    QMap<int, double> vel, pa;
    for (int i = 0; i < Players; ++i) {
        vel.insert(season.getGiocatori().at(i).getId(), 3.5 + i / 100.0);
        pa.insert(season.getGiocatori().at(i).getId(), 1000 + i);
    }
    DaoTest::save_voti(idSessione, QStringLiteral("VEL"), vel);

    Database &db = App::getConnection();
    db.exec(QStringLiteral("CREATE TABLE bench_floor (n INTEGER)"));
    db.exec(QStringLiteral("INSERT INTO bench_floor VALUES (0)"));
    std::vector<double> saves, floors, empties;
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        for (auto it = pa.begin(); it != pa.end(); ++it)
            it.value() += 1; // a different value each run, so every row really changes
        clock.start();
        const bool saved = test.set_and_save_voti(idSessione, QStringLiteral("PA"), pa) == 0;
        saves.push_back(clock.nsecsElapsed() / 1e6);
        if (!saved || test.get_sessioni().first().conteggi[2] != Players) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
        clock.start();
        db.exec(QStringLiteral("BEGIN; UPDATE bench_floor SET n = n + 1; COMMIT;"));
        floors.push_back(clock.nsecsElapsed() / 1e6);
        clock.start();
        db.exec(QStringLiteral("BEGIN; COMMIT;"));
        empties.push_back(clock.nsecsElapsed() / 1e6);
    }

    App::getSession().set(QStringLiteral("cur_stagione"), QVariant::fromValue(season));
    App::getSession().set(QStringLiteral("test"), QVariant::fromValue(test));
    App::getSession().set(QStringLiteral("ses_prova"),
                          QVariantList{idSessione, QStringLiteral("Sessione 1"), QStringLiteral("PA")});
    const std::unique_ptr<DocumentClass> held = openBenchWindow();
    DocumentClass &window = *held;
    std::vector<double> shown;
    for (int i = 0; i < qMin(runs, 30) + 1; ++i) {
        window.showPosition(QStringLiteral("home"), 1);
        QCoreApplication::processEvents();
        clock.start();
        window.showPosition(QStringLiteral("test_inserisci"), 1);
        const QPixmap frame = window.stage()->grab();
        const double ms = clock.nsecsElapsed() / 1e6;
        const auto *entry = window.screen<TestInserisciScreen>();
        if (!entry || entry->righe().size() != Players || frame.isNull()) {
            std::fprintf(stderr, "the entry did not open on the squad\n");
            return 1;
        }
        if (i > 0) // the first run also loads fonts and styles once for the whole process
            shown.push_back(ms);
    }

    // The four parameter screens and the vote range page, each entered from the home screen.
    const QList<std::pair<QString, int>> others{{QStringLiteral("test"), 2},
                                                {QStringLiteral("test"), 3},
                                                {QStringLiteral("test"), 4},
                                                {QStringLiteral("test"), 5},
                                                {QStringLiteral("impostazioni"), 3}};
    std::vector<std::vector<double>> othersShown(others.size());
    for (int i = 0; i < qMin(runs, 30) + 1; ++i) {
        for (int k = 0; k < others.size(); ++k) {
            window.showPosition(QStringLiteral("home"), 1);
            QCoreApplication::processEvents();
            clock.start();
            window.showPosition(others.at(k).first, others.at(k).second);
            const QPixmap frame = window.stage()->grab();
            const double ms = clock.nsecsElapsed() / 1e6;
            if (window.currentScene() != others.at(k).first || frame.isNull()) {
                std::fprintf(stderr, "%s %d did not open\n", qPrintable(others.at(k).first), others.at(k).second);
                return 1;
            }
            if (i > 0)
                othersShown[k].push_back(ms);
        }
    }

    // The report pages over nine sessions of the whole squad measured in every kind.
    for (int n = 1; n < Sessions; ++n) {
        const int id = test.add_sessione(QStringLiteral("Sessione %1").arg(n + 1));
        QMap<int, double> rv, fo;
        for (int i = 0; i < Players; ++i) {
            rv.insert(season.getGiocatori().at(i).getId(), 18 + i / 5.0);
            fo.insert(season.getGiocatori().at(i).getId(), 9 + i / 13.0);
        }
        for (const auto &[kind, values] : {std::pair{QStringLiteral("VEL"), vel}, std::pair{QStringLiteral("RV"), rv},
                                           std::pair{QStringLiteral("PA"), pa}, std::pair{QStringLiteral("FOR"), fo}})
            test.set_and_save_voti(id, kind, values);
    }
    App::getSession().set(SessionKeys::TEST, QVariant::fromValue(test));
    App::getSession().set(SessionKeys::SESSIONE_TEST, QVariantList{idSessione, QStringLiteral("Sessione 1")});
    App::getSession().set(SessionKeys::GIOCATORE_TEST, QVariant::fromValue(season.getGiocatori().at(7)));
    const QList<std::pair<QString, int>> pages{{QStringLiteral("test_condividi_sessioni"), 1},
                                               {QStringLiteral("test_condividi_misurazioni"), 1},
                                               {QStringLiteral("test_condividi_giocatore"), 1}};
    std::vector<std::vector<double>> pagesShown(pages.size());
    for (int i = 0; i < qMin(runs, 30) + 1; ++i) {
        for (int k = 0; k < pages.size(); ++k) {
            window.showPosition(QStringLiteral("home"), 1);
            QCoreApplication::processEvents();
            clock.start();
            window.showPosition(pages.at(k).first, pages.at(k).second);
            const QPixmap frame = window.stage()->grab();
            const double ms = clock.nsecsElapsed() / 1e6;
            if (window.currentScene() != pages.at(k).first || frame.isNull()) {
                std::fprintf(stderr, "%s did not open\n", qPrintable(pages.at(k).first));
                return 1;
            }
            if (i > 0)
                pagesShown[k].push_back(ms);
        }
    }
    const auto *sheet = window.screen<TestCondividiGiocatorePage>();
    if (!sheet || !sheet->giocatore() || sheet->pickerShown()) {
        std::fprintf(stderr, "the player sheet did not open on its player\n");
        return 1;
    }

    std::printf("squad of %d players, %d runs\n", Players, runs);
    report("save of 40 measures (one transaction)", saves);
    report("floor: commit of a one-row change", floors);
    report("for scale: commit of an empty transaction", empties);
    report("entry screen set up and drawn", shown);
    const double ratio = medianOf(saves) / qMax(1e-9, medianOf(floors));
    std::printf("save / one-row commit (medians): %.2fx  target %.1fx  %s\n", ratio, TargetRatio,
                ratio <= TargetRatio ? "ok" : "missed");
    std::printf("entry screen (median): %.1f ms  target %.0f ms  %s\n", medianOf(shown), TargetShowMs,
                medianOf(shown) <= TargetShowMs ? "ok" : "missed");
    for (int k = 0; k < others.size(); ++k) {
        const QString name = others.at(k).first + QLatin1Char(' ') + QString::number(others.at(k).second);
        report(qPrintable(name + QStringLiteral(" set up and drawn")), othersShown[k]);
        std::printf("%s (median): %.1f ms  target %.0f ms  %s\n", qPrintable(name), medianOf(othersShown[k]),
                    TargetShowMs, medianOf(othersShown[k]) <= TargetShowMs ? "ok" : "missed");
    }
    for (int k = 0; k < pages.size(); ++k)
        reportTarget(qPrintable(pages.at(k).first + QStringLiteral(", nine sessions, set up and drawn")), pagesShown[k],
                     TargetShowMs);
    window.close();
    return 0;
}

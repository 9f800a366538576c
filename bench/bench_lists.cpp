// The trainings and matches lists on the stage, as the coach opens them from the home screen: from
// the request to enter `home` 12 or 18 until the stage has been drawn once with the list on it.
// Each figure is paired run by run with its floor, the same screen on a season without events:
//   - trainings list with 300 and with 3,000 trainings (each with the attendance of 40 players);
//   - matches list with 60 and with 600 matches (each with 40 call-up rows).
// Run: build/bench/bench_lists [runs]   (on the offscreen platform unless one is set)

#include "BenchSupport.h"
#include "DocumentClass.h"
#include "OrvaldaApplication.h"
#include "SeasonSeed.h"
#include "Session.h"
#include "Version.h"
#include "entity/Stagione.h"
#include "utils/Clock.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// Milliseconds from entering the position with that season current until the stage is drawn.
double openList(DocumentClass &window, int idStagione, int position)
{
    App::getSession().set(QStringLiteral("cur_stagione"),
                          QVariant::fromValue(*DaoStagione::getStagioneById(idStagione)));
    window.showPosition(QStringLiteral("home"), 1);
    QCoreApplication::processEvents(); // the screens left behind go now, outside the timing
    QElapsedTimer clock;
    clock.start();
    window.showPosition(QStringLiteral("home"), position);
    const QPixmap frame = window.stage()->grab();
    const double ms = clock.nsecsElapsed() / 1e6;
    return frame.isNull() ? -1 : ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    OrvaldaApplication app(argc, argv);
    const int runs = argc >= 2 ? qMax(1, atoi(argv[1])) : 15;

    QTemporaryDir dir;
    BenchPlatform platform(dir.path());
    Platform::setInstance(&platform);
    App::resetDbFile();
    if (Version::prepareDatabase() != 0) {
        std::fprintf(stderr, "database not ready\n");
        return 1;
    }
    const int empty = SeasonSeed::seed({40, 0, 0, false}, QStringLiteral("Vuota"));
    const int season = SeasonSeed::seed({40, 300, 60, false});
    const int scale = SeasonSeed::seed({40, 3000, 600, false}, QStringLiteral("Scala"));
    if (empty < 0 || season < 0 || scale < 0) {
        std::fprintf(stderr, "seasons not stored\n");
        return 1;
    }
    // April of the season: two thirds of the events are done, one third planned.
    const QDateTime now = SeasonSeed::start().addDays(200);
    Clock::set([now] { return now; });
    Clock::set([now] { return now; });

    DocumentClass window(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
    window.resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
    window.show();
    QCoreApplication::processEvents();

    struct Case
    {
        const char *what;
        int position;
        int stagione;
        double target;
        std::vector<double> figure, floor;
    };
    std::vector<Case> cases{{"trainings list, 300 trainings", 12, season, 2.0, {}, {}},
                            {"trainings list, 3,000 trainings", 12, scale, 3.0, {}, {}},
                            {"matches list, 60 matches", 18, season, 2.0, {}, {}},
                            {"matches list, 600 matches", 18, scale, 3.0, {}, {}}};
    for (int run = 0; run < runs + 1; ++run) {
        for (Case &c : cases) {
            const double floor = openList(window, empty, c.position);
            const double figure = openList(window, c.stagione, c.position);
            if (floor < 0 || figure < 0) {
                std::fprintf(stderr, "the list did not open\n");
                return 1;
            }
            if (run == 0)
                continue; // the first run also loads fonts and styles once for the whole process
            c.floor.push_back(floor);
            c.figure.push_back(figure);
        }
    }
    std::printf("list opened and drawn, %d paired runs (floor: the same list on a season without events)\n", runs);
    for (const Case &c : cases)
        reportPaired(c.what, c.figure, c.floor, c.target);
    Clock::set({});
    Clock::set({});
    return 0;
}

// Time from process start to the first frame of the intro, and resident memory once the home screen
// is shown, against a minimal Qt Widgets program that shows one empty window (the floor). Each
// launch of Orvalda is paired with a launch of the floor right before it, and the ratio is taken
// launch by launch. Children are this program, timed from the launch to their report:
//   - "empty window": a QWidget of 1280x800;
//   - "Orvalda, empty data folder": the main window on a data folder without a database;
//   - "Orvalda, generated season": the same on the generated season (40 players with photos, 300
//     trainings, 60 matches) stored as the season opened last, with the coach's name known.
// Run: build/bench/bench_startup [launches]   (children use the offscreen platform unless one is set)

#include "App.h"
#include "BenchSupport.h"
#include "DocumentClass.h"
#include "OrvaldaApplication.h"
#include "SeasonSeed.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoStagione.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {
const char *const FrameLine = "first-frame";
const char *const MemoryLine = "rss-kb";

// Resident memory of this process in kilobytes, from the kernel's status of it.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void reportMemoryAndExit()
{
    std::printf("%s %ld\n", MemoryLine, residentKb());
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

// Folders under one root, as a device would give them.
// Reports the first frame once it has been painted: the report waits for the paint to finish.
class FirstFrame : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                std::printf("%s\n", FrameLine);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

int runEmptyWindow(int argc, char **argv, bool memory)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1280, 800);
    FirstFrame watcher;
    if (memory)
        QTimer::singleShot(200, reportMemoryAndExit);
    else
        window.installEventFilter(&watcher);
    window.show();
    return app.exec();
}

int runOrvalda(int argc, char **argv, const QString &root, bool memory)
{
    OrvaldaApplication app(argc, argv);
    BenchPlatform platform(root);
    Platform::setInstance(&platform);
    DocumentClass window;
    FirstFrame watcher;
    QTimer poll;
    if (memory) {
        // The intro ends by its own timer; the coach's name is known, so the home screen follows.
        QObject::connect(&poll, &QTimer::timeout, [&window] {
            if (window.currentScene() == QLatin1String("home"))
                QTimer::singleShot(200, reportMemoryAndExit);
        });
        poll.start(50);
        QTimer::singleShot(15000, [] { QCoreApplication::exit(3); });
    } else {
        window.findChild<QGraphicsView *>()->viewport()->installEventFilter(&watcher);
    }
    window.show();
    if (memory) {
        const int rc = app.exec();
        Platform::setInstance(nullptr);
        return rc;
    }
    const int rc = app.exec();
    if (window.currentScene() != QLatin1String("animazione"))
        std::fprintf(stderr, "first frame outside the intro: scene '%s'\n", qPrintable(window.currentScene()));
    return rc;
}

// A data folder whose database holds the generated season, stored as the season opened last, with
// the coach's name known.
bool seedSeason(const QString &root)
{
    BenchPlatform platform(root);
    Platform::setInstance(&platform);
    App::resetDbFile();
    bool ok = Version::prepareDatabase() == 0;
    const int id = ok ? SeasonSeed::seed({}) : -1;
    ok = ok && id > 0;
    if (ok) {
        DaoConfig::set_config(QStringLiteral("stagione_open"), QString::number(id));
        DaoConfig::set_config(QStringLiteral("nomemister"), QStringLiteral("Mario"));
        DaoConfig::set_config(QStringLiteral("cognomemister"), QStringLiteral("Ferri"));
    }
    App::resetDbFile();
    Platform::setInstance(nullptr);
    return ok;
}

// Launches the child and returns the milliseconds until it reported its first frame, or -1; with
// `memory`, the resident kilobytes it reported instead.
double launch(const QString &program, const QStringList &args, bool memory = false)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, args);
    QByteArray out;
    const char *line = memory ? MemoryLine : FrameLine;
    while (!out.contains(line) || (memory && !out.endsWith('\n'))) {
        if (!child.waitForReadyRead(20000))
            return -1;
        out += child.readAllStandardOutput();
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    child.waitForFinished(10000);
    if (memory)
        return out.mid(out.indexOf(MemoryLine) + int(qstrlen(MemoryLine))).trimmed().toDouble();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--child") {
        const QByteArray mode = argv[2];
        const bool memory = mode.startsWith("memory-");
        if (mode == "empty" || mode == "memory-empty")
            return runEmptyWindow(argc, argv, memory);
        if (argc >= 4)
            return runOrvalda(argc, argv, QString::fromLocal8Bit(argv[3]), memory);
        return 2;
    }

    QCoreApplication app(argc, argv);
    const int launches = argc >= 2 ? qMax(1, atoi(argv[1])) : 7;
    const QString self = QCoreApplication::applicationFilePath();

    QTemporaryDir seeded;
    if (!seedSeason(seeded.path())) {
        std::fprintf(stderr, "could not prepare the generated season\n");
        return 1;
    }
    const QString seededDb = QDir(seeded.path()).filePath(QStringLiteral("data/orvalda.db"));
    // Each launch on its own copy, so that every one finds the folder tree still to be made.
    auto seasonCopy = [&](QTemporaryDir &root) {
        QDir(root.path()).mkpath(QStringLiteral("data"));
        QFile::copy(seededDb, QDir(root.path()).filePath(QStringLiteral("data/orvalda.db")));
        return root.path();
    };

    std::vector<double> emptyForFresh, fresh, emptyForSeason, season, emptyMemory, seasonMemory;
    for (int i = 0; i < launches; ++i) {
        QTemporaryDir freshRoot;
        emptyForFresh.push_back(launch(self, {QStringLiteral("--child"), QStringLiteral("empty")}));
        fresh.push_back(launch(self, {QStringLiteral("--child"), QStringLiteral("orvalda"), freshRoot.path()}));

        QTemporaryDir seasonRoot;
        emptyForSeason.push_back(launch(self, {QStringLiteral("--child"), QStringLiteral("empty")}));
        season.push_back(launch(self, {QStringLiteral("--child"), QStringLiteral("orvalda"), seasonCopy(seasonRoot)}));
    }
    for (int i = 0; i < qMin(launches, 3); ++i) {
        QTemporaryDir memoryRoot;
        emptyMemory.push_back(launch(self, {QStringLiteral("--child"), QStringLiteral("memory-empty")}, true));
        seasonMemory.push_back(
            launch(self, {QStringLiteral("--child"), QStringLiteral("memory-orvalda"), seasonCopy(memoryRoot)}, true));
    }
    for (const auto *v : {&emptyForFresh, &fresh, &emptyForSeason, &season, &emptyMemory, &seasonMemory}) {
        if (std::find(v->begin(), v->end(), -1.0) != v->end() || std::find(v->begin(), v->end(), 0.0) != v->end()) {
            std::fprintf(stderr, "a launch never reported\n");
            return 1;
        }
    }

    std::printf("%d paired launches (floor: an empty Qt Widgets window of 1280x800)\n", launches);
    std::printf("launch to first painted frame:\n");
    reportPaired("  Orvalda, empty data folder", fresh, emptyForFresh, 0);
    reportPaired("  Orvalda, generated season (40 photos)", season, emptyForSeason, 2.0);
    std::vector<double> ratios;
    for (size_t i = 0; i < seasonMemory.size(); ++i)
        ratios.push_back(seasonMemory[i] / emptyMemory[i]);
    const double ratio = medianOf(ratios);
    std::printf("resident memory, %zu paired launches:\n", seasonMemory.size());
    std::printf("  %-42s %8.1f MB  floor %8.1f MB  ratio %6.2f x  (target 1.6 x: %s)\n",
                "Orvalda at home, generated season", medianOf(seasonMemory) / 1024, medianOf(emptyMemory) / 1024, ratio,
                ratio <= 1.6 ? "met" : "NOT met");
    return 0;
}

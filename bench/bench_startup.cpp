// Time from process start to the first frame of the intro, against a minimal Qt Widgets program
// that shows one empty window. Each figure is the median of several launches of this program as a
// child process, timed from the launch to the child's report of its first painted frame:
//   - "empty window": a QWidget of 1280x800;
//   - "Orvalda, empty data folder": the main window on a data folder without a database;
//   - "Orvalda, season of 40 players": the same on a database whose season opened last has 40 players.
// Run: build/bench/bench_startup [launches]   (children use the offscreen platform unless one is set)

#include "BenchSupport.h"
#include "App.h"
#include "DocumentClass.h"
#include "OrvaldaApplication.h"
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

int runEmptyWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1280, 800);
    FirstFrame watcher;
    window.installEventFilter(&watcher);
    window.show();
    return app.exec();
}

int runOrvalda(int argc, char **argv, const QString &root)
{
    OrvaldaApplication app(argc, argv);
    BenchPlatform platform(root);
    Platform::setInstance(&platform);
    DocumentClass window;
    FirstFrame watcher;
    window.findChild<QGraphicsView *>()->viewport()->installEventFilter(&watcher);
    window.show();
    const int rc = app.exec();
    if (window.currentScene() != QLatin1String("animazione"))
        std::fprintf(stderr, "first frame outside the intro: scene '%s'\n", qPrintable(window.currentScene()));
    return rc;
}

// A data folder whose database holds one season of 40 players, stored as the season opened last.
bool seedSeason(const QString &root)
{
    BenchPlatform platform(root);
    Platform::setInstance(&platform);
    App::resetDbFile();
    bool ok = Version::prepareDatabase() == 0;
    const auto stagione =
        DaoStagione::insertStagione(3, QStringLiteral("Giovanissimi"), 2024, QStringLiteral("ASD Orvalda"), 1);
    ok = ok && stagione;
    for (int i = 0; ok && i < 40; ++i) {
        const QVariantMap row{{QStringLiteral("Nome"), QStringLiteral("Giocatore")},
                              {QStringLiteral("Cognome"), QStringLiteral("Numero %1").arg(i + 1)},
                              {QStringLiteral("Anno"), 2010 + i % 3},
                              {QStringLiteral("Ruolo"), QStringLiteral("Centrocampista")},
                              {QStringLiteral("Telefono"), QString()},
                              {QStringLiteral("Attivo"), 1},
                              {QStringLiteral("FotoStr"), QString()}};
        ok = DaoGiocatore::insert_giocatore(stagione->getId(), row, QDateTime::currentDateTime()) > 0;
    }
    if (ok)
        DaoConfig::set_config(QStringLiteral("stagione_open"), QString::number(stagione->getId()));
    App::resetDbFile();
    Platform::setInstance(nullptr);
    return ok;
}

// Launches the child and returns the milliseconds until it reported its first frame, or -1.
double launch(const QString &program, const QStringList &args)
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
    while (!out.contains(FrameLine)) {
        if (!child.waitForReadyRead(20000))
            return -1;
        out += child.readAllStandardOutput();
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    child.waitForFinished(10000);
    return ms;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values[values.size() / 2];
}
} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--child") {
        const QByteArray mode = argv[2];
        if (mode == "empty")
            return runEmptyWindow(argc, argv);
        if (argc >= 4)
            return runOrvalda(argc, argv, QString::fromLocal8Bit(argv[3]));
        return 2;
    }

    QCoreApplication app(argc, argv);
    const int launches = argc >= 2 ? qMax(1, atoi(argv[1])) : 7;
    const QString self = QCoreApplication::applicationFilePath();

    QTemporaryDir seeded;
    if (!seedSeason(seeded.path())) {
        std::fprintf(stderr, "could not prepare the season of 40 players\n");
        return 1;
    }
    const QString seededDb = QDir(seeded.path()).filePath(QStringLiteral("data/orvalda.db"));

    QList<double> empty, fresh, season;
    for (int i = 0; i < launches; ++i) {
        empty.append(launch(self, {QStringLiteral("--child"), QStringLiteral("empty")}));

        QTemporaryDir freshRoot;
        fresh.append(launch(self, {QStringLiteral("--child"), QStringLiteral("orvalda"), freshRoot.path()}));

        // Each launch on its own copy, so that every one finds the folder tree still to be made.
        QTemporaryDir seasonRoot;
        QDir(seasonRoot.path()).mkpath(QStringLiteral("data"));
        QFile::copy(seededDb, QDir(seasonRoot.path()).filePath(QStringLiteral("data/orvalda.db")));
        season.append(launch(self, {QStringLiteral("--child"), QStringLiteral("orvalda"), seasonRoot.path()}));
    }
    if (empty.contains(-1) || fresh.contains(-1) || season.contains(-1)) {
        std::fprintf(stderr, "a launch never showed its first frame\n");
        return 1;
    }

    const double base = median(empty);
    std::printf("launches per case: %d (median, milliseconds from launch to first painted frame)\n", launches);
    std::printf("  empty Qt Widgets window          %8.1f ms\n", base);
    std::printf("  Orvalda, empty data folder       %8.1f ms  (%.2f x)\n", median(fresh), median(fresh) / base);
    std::printf("  Orvalda, season of 40 players    %8.1f ms  (%.2f x)\n", median(season), median(season) / base);
    return 0;
}

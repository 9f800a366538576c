// The season gallery at the scale of a long season: 1,000 report pictures in the season folder, spread
// over the twelve categories. Entering the gallery (the folder listed, every picture filed, the rows
// made) beside listing the folder with creation dates alone; a search keystroke over all rows, until
// the list shows its first rows, beside one frame of 16.7 ms.
#include "App.h"
#include "BenchSupport.h"
#include "OrvaldaApplication.h"
#include "Session.h"
#include "SessionKeys.h"
#include "entity/Stagione.h"
#include "gui/TouchList.h"
#include "screens/galleries/popup_allega_stagione_131.h"
#include "styles/OrvaldaStyle.h"
#include "utils/FileManager.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
// Builds a folder of generated pictures once, then in each run times three things against one
// clock helper: a bare read of the folder, the construction of the gallery, and one keystroke in
// its search field. Each run adds one value to every list, so values at the same index come from
// the same run. The platform must be installed and the pictures written before the first gallery
// is built.
double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The floor: the season folder read with each picture's creation date.
double readFolder(const Stagione &stagione)
{
    QElapsedTimer t;
    t.start();
    qint64 sum = 0;
    // Adding one bit of each date makes the loop use every date it reads. The sum cannot go below
    // zero, so the test after the clock stops only keeps the result in use and prints nothing.
    for (const QFileInfo &f : FileManager::getFiles(stagione.getFolder(), FileManager::pictureExtensions()))
        sum += FileManager::creationDate(f).toMSecsSinceEpoch() & 1;
    const double ms = msSince(t);
    if (sum < 0)
        std::printf("?");
    return ms;
}
} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is picked when the application object is built, so the variable has to
    // be set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    OrvaldaApplication app(argc, argv);
    OrvaldaStyle::apply(app);
    // Text that is not a number gives 0 from atoi, which is raised to one run.
    const int runs = argc >= 2 ? qMax(1, atoi(argv[1])) : 15;

    QTemporaryDir dir;
    BenchPlatform platform(dir.path());
    Platform::setInstance(&platform);
    const Stagione stagione(1, 2024, 5, QStringLiteral("Esordienti"), QStringLiteral("A.S.D. Orvalda"), 2);
    App::getSession().set(SessionKeys::CUR_STAGIONE, QVariant::fromValue(stagione));

    QImage small(64, 40, QImage::Format_RGB32);
    small.fill(Qt::darkGreen);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "JPG");
    }
    const QStringList bases{"P%1_20240110_convocazioni",
                            "P%1_20240110_formazione2D",
                            "P%1_20240110_consegne",
                            "P%1_20240110_risultato",
                            "A%1_20240110",
                            "Stat_giocatori %1",
                            "Stat_allenamenti %1",
                            "Stat_partite %1",
                            "Scheda_Rossi%1_partite",
                            "giocatori foto %1",
                            "Voti_Rossi%1",
                            "TestSesVoti Prova %1"};
    const QString folder = stagione.getFolder();
    for (int i = 0; i < 1000; ++i) {
        // The remainder picks the name pattern and the padded index keeps names unique: 13 gives
        // pattern 1, so P013_20240110_formazione2D.jpg. As 1000 is 12 x 83 + 4, the first four
        // patterns get 84 files and the others 83.
        QFile f(QDir(folder).filePath(bases.at(i % bases.size()).arg(i, 3, 10, QLatin1Char('0')) + ".jpg"));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }

    QWidget stage;
    stage.resize(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
    stage.show();

    std::vector<double> entry, search, floor, frame;
    for (int r = 0; r < runs; ++r) {
        floor.push_back(readFolder(stagione));
        QElapsedTimer t;
        t.start();
        auto *g = new popup_allega_stagione_131(&stage, {}, &stage);
        // Only construction counts as entering; showing and the first event pass come after this
        // reading.
        entry.push_back(msSince(t));
        g->show();
        QCoreApplication::processEvents();
        if (g->righe.size() != 1000)
            std::fprintf(stderr, "%zu pictures filed\n", g->righe.size());

        // The search is opened and its events handled before the clock restarts.
        g->cerca_btn->click();
        QCoreApplication::processEvents();
        t.restart();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_O, Qt::NoModifier, QStringLiteral("o"));
        QCoreApplication::sendEvent(g->cerca_input, &key);
        // Work the keystroke left in the event queue runs here, so it counts in the search time.
        QCoreApplication::processEvents();
        search.push_back(msSince(t));
        frame.push_back(16.7);
        if (g->touch_list->items().isEmpty())
            std::fprintf(stderr, "no rows made\n");
        // The next run then starts without this gallery.
        delete g;
    }
    report("entering (1,000 pictures)", entry);
    report("search keystroke over all rows", search);
    std::printf("floors measured in the same run:\n");
    reportPaired("entering vs listing the folder", entry, floor, 2.0);
    reportPaired("search keystroke vs one frame", search, frame, 1.0);
    return 0;
}

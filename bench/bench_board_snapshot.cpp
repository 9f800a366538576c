// A board screen with its module shown, saved through the tactics board's snapshot popup from its
// save (name check, covers shown, capture, encoding, writing, the notice, covers hidden again),
// against its floor, a grab of the window's content plus the encoding, both measured here in one
// run, alternating. Prints also the time from entering a board screen to its module's main screen.
#include "App.h"
#include "BenchSupport.h"
#include "DocumentClass.h"
#include "Version.h"
#include "screens/boards/BoardCover.h"
#include "screens/boards/BoardLoader.h"
#include "screens/boards/BoardMainScreen.h"
#include "screens/boards/LavagnaScreen.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupTimer.h"
#include "tools/Popup_screenshot_lavModTat.h"
#include "utils/FileManager.h"
#include "utils/JpegEncoder.h"
#include "utils/Snapshot.h"
#include "widgets/PictureNameField.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

// Sets up one window on a throwaway database and times it in two phases. The first enters the
// three board scenes in turn, going back to the home screen after each. The second stays on the
// tactics board and times a plain grab and a popup save back to back, so each ratio compares
// neighbouring moments. Both phases drop their first two runs as warm-up, and a missed target
// changes only the printed line, not the exit code.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    OrvaldaStyle::apply(app);
    PopupTimer::install();
    QTemporaryDir dir;
    BenchPlatform platform(dir.path());
    // Must come before the database calls below, so that they work under the temporary folder.
    Platform::setInstance(&platform);
    App::resetDbFile();
    if (!Version::initDB() || Version::adapt_db_to_sw() != 0) {
        std::fprintf(stderr, "cannot create the database\n");
        return 1;
    }
    BoardLoader::setModuleFolder(QStringLiteral(ORVALDA_BOARD_DIR));

    DocumentClass window(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
    window.resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
    window.show();

    const QString scenes[] = {QStringLiteral("lavagna_tattica"), QStringLiteral("lavagna_esercizi"),
                              QStringLiteral("lavagna_moduli")};
    std::vector<double> entry;
    // Runs 2 to 31 are kept: 30 timings, ten for each scene.
    for (int run = 0; run < 32; ++run) {
        QElapsedTimer timer;
        timer.start();
        window.showPosition(scenes[run % 3], 1);
        // The module arrives through the event loop, so events are pumped here; after five seconds
        // the bench gives up with exit code 1.
        while (!window.swfLoader || !window.swfLoader->hasArrived()) {
            QCoreApplication::processEvents();
            if (timer.elapsed() > 5000) {
                std::fprintf(stderr, "the module did not arrive\n");
                return 1;
            }
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        window.swfLoader->unload();
        window.showPosition(QStringLiteral("home"), 1);
        // processEvents() does not carry out deleteLater() requests at this level, so they are
        // flushed here, outside the timed part.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (run >= 2)
            entry.push_back(ms);
    }

    window.showPosition(QStringLiteral("lavagna_tattica"), 1);
    while (!window.swfLoader->hasArrived())
        QCoreApplication::processEvents();
    auto *screen = window.screen<LavagnaScreen>();
    const QString folder = FileManager::getLavagnaTatticaFolder();
    QApplication::processEvents();

    const int runs = 100;
    std::vector<double> popup, floor;
    for (int run = 0; run < runs + 2; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QByteArray bytes = JpegEncoder::encode(window.screenHost()->grab().toImage(), Snapshot::quality());
        const double f = timer.nsecsElapsed() / 1e6;
        if (bytes.isEmpty())
            return 1;

        // Building and adding the popup stays untimed, as the timer restarts just before the save.
        // The run number gives each picture its own name.
        auto *box = new Popup_screenshot_lavModTat(window, {}, true, {screen->cover_sx, screen->cover_dx}, folder,
                                                   QStringLiteral("foto %1").arg(run));
        box->addTo(window.popupLayer());
        timer.restart();
        box->check_filename();
        const double s = timer.nsecsElapsed() / 1e6;
        // Removes the notices at once, so that they do not pile up over the runs.
        for (QObject *notice : window.popupLayer()->findChildren<PopupTimer *>())
            delete notice;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (run >= 2) {
            floor.push_back(f);
            popup.push_back(s);
        }
    }
    report("entering a board to its main screen", entry);
    // With a floor of 20 ms, a save of 25 ms gives 1.25 and meets the target; 27 ms gives 1.35 and
    // does not.
    reportPaired("board snapshot (from the popup's save)", popup, floor, 1.3);
    return 0;
}

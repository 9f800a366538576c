// The training editor's phases tab with all 18 picture slots filled with 1280 x 800 exercise
// pictures: from the request to enter `allenamentocrea` 3 until the stage has been drawn once (the
// thumbnails follow, read away from the user-interface thread), target 100 ms; and until all 18
// thumbnails are in their slots, beside decoding the 18 files one after the other alone, target 1.5 x.
// Run: build/bench/bench_training_phases [runs]   (on the offscreen platform unless one is set)

#include "App.h"
#include "BenchSupport.h"
#include "DocumentClass.h"
#include "OrvaldaApplication.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Version.h"
#include "dao/DaoAllenamento.h"
#include "dao/DaoStagione.h"
#include "screens/trainings/AllenamentoFasiScreen.h"
#include "screens/trainings/FoglioFasi.h"
#include "screens/trainings/SlotAllegato.h"
#include "utils/FileManager.h"
#include "utils/PictureDecoder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {
// A board picture with enough drawn on it that its file is as large as a real one.
QImage board(int i)
{
    // Nothing here is random: the picture depends on i alone, so a picture number gives the same
    // drawing at each run.
    QImage img(1280, 800, QImage::Format_RGB32);
    img.fill(QColor(46, 125, 50));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 6));
    p.drawRect(40, 40, 1200, 720);
    p.drawEllipse(QPoint(640, 400), 110, 110);
    // The moduli spread the 22 discs over the pitch and shift them with the picture number. For
    // picture 2 and disc 1 the centre is x = 100 + (97 + 62) % 1080 = 259 and y = 90 + (53 + 34) %
    // 620 = 177. Centres stay within 100 to 1179 and 90 to 709, inside the white border drawn
    // above.
    for (int k = 0; k < 22; ++k) {
        p.setBrush(k % 2 ? QColor(220, 40, 40) : QColor(30, 90, 200));
        p.drawEllipse(QPointF(100 + (k * 97 + i * 31) % 1080, 90 + (k * 53 + i * 17) % 620), 22, 22);
    }
    return img;
}

// A slot counts once its thumbnail is no longer null. main asks again after each turn of the event
// loop, until all the slots have theirs.
int thumbnails(const AllenamentoFasiScreen *tab)
{
    int n = 0;
    for (const SlotAllegato *s : tab->foglio()->slots_allegati)
        n += s->thumbnail().isNull() ? 0 : 1;
    return n;
}
} // namespace

int main(int argc, char **argv)
{
    // Has to come before the application object, which picks its platform plugin when it is
    // constructed. A value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    OrvaldaApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, and qMax lifts 0 and negative counts to 1.
    // Without an argument there are 15 runs.
    const int runs = argc >= 2 ? qMax(1, atoi(argv[1])) : 15;

    // Declared ahead of the platform and the window, so that the directory is removed only after
    // both are destroyed.
    QTemporaryDir dir;
    BenchPlatform platform(dir.path());
    Platform::setInstance(&platform);
    App::resetDbFile();
    if (Version::prepareDatabase() != 0) {
        std::fprintf(stderr, "database not ready\n");
        return 1;
    }
    const auto stagione = DaoStagione::insertStagione(5, QString(), 2024, QStringLiteral("Polisportiva Orvalda"), 2);
    const auto allenamento = DaoAllenamento::insertAllenamento(*stagione, QDateTime(QDate(2024, 10, 7), QTime(18, 0)),
                                                               QStringLiteral("Campo"), QString());
    Allenamento::Allegati grid;
    QStringList files;
    for (int r = 0; r < Allenamento::NUM_FASI_ALLEGATI; ++r) {
        for (int c = 0; c < Allenamento::NUM_ALLEGATI_FASE; ++c) {
            const QString path = QDir(FileManager::getLavagnaEserciziFolder())
                                     .filePath(QStringLiteral("esercizio %1-%2.jpg").arg(r).arg(c));
            // r * 3 + c numbers the pictures row by row: row 2, column 1 draws picture 7 into
            // "esercizio 2-1.jpg". Each slot so gets a file and a drawing of its own.
            board(r * 3 + c).save(path, "JPG");
            grid[r][c] = QFileInfo(path);
            files << path;
        }
    }
    const QStringList testi(Allenamento::NUM_FASI, QStringLiteral("Esercizio a coppie, due tocchi"));
    if (!stagione || !allenamento ||
        !DaoAllenamento::modificaFasiAllenamento(allenamento->getIdAllenamento(), testi, QList<int>(7, 15), grid,
                                                 QStringLiteral("Possesso palla"))) {
        std::fprintf(stderr, "training not stored\n");
        return 1;
    }
    Session &session = App::getSession();
    session.set(SessionKeys::CUR_STAGIONE, QVariant::fromValue(*DaoStagione::getStagioneById(stagione->getId())));

    DocumentClass window(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
    window.resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
    window.show();
    QCoreApplication::processEvents();

    std::vector<double> painted, all, decode;
    QElapsedTimer clock;
    // One pass more than asked for, since pass 0 is thrown away below: with 15 runs the loop turns
    // 16 times and each vector ends with 15 figures.
    for (int i = 0; i < runs + 1; ++i) {
        // Each pass goes back to home and enters position 1 again before the clock starts. The
        // timed part is then only the change from position 1 to position 3, not the opening of the
        // editor.
        window.showPosition(QStringLiteral("home"), 1);
        session.set(SessionKeys::CUR_ALLENAMENTO,
                    QVariant::fromValue(*DaoAllenamento::getAllenamentoById(allenamento->getIdAllenamento())));
        window.showPosition(QStringLiteral("allenamentocrea"), 1);
        QCoreApplication::processEvents();

        clock.start();
        window.showPosition(QStringLiteral("allenamentocrea"), 3);
        // grab() renders the stage before it returns, so the first figure holds a complete paint
        // without waiting for the event loop or for the thumbnails.
        const QPixmap frame = window.stage()->grab();
        const double first = clock.nsecsElapsed() / 1e6;
        const AllenamentoFasiScreen *tab = window.screen<AllenamentoFasiScreen>();
        if (!tab || frame.isNull()) {
            std::fprintf(stderr, "the phases tab did not open\n");
            return 1;
        }
        // The clock is not restarted here, so the time for all thumbnails includes the first
        // paint. The events are run in turns of about 1 ms, and the 10 s limit keeps a thumbnail
        // that never comes from hanging the bench.
        while (thumbnails(tab) < 18 && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const double done = clock.nsecsElapsed() / 1e6;
        if (thumbnails(tab) < 18) {
            std::fprintf(stderr, "thumbnails missing\n");
            return 1;
        }

        // Restarted only after done was read. The same 18 files are now decoded in turn on this
        // thread, as the floor for the thumbnails' time.
        clock.start();
        int decoded = 0;
        for (const QString &f : files)
            decoded += PictureDecoder::fromFile(f).isNull() ? 0 : 1;
        const double alone = clock.nsecsElapsed() / 1e6;
        if (decoded != 18)
            std::fprintf(stderr, "pictures not decoded\n");
        if (i == 0)
            continue; // the first run also loads fonts and styles once for the whole process
        // The three figures are added together, so that entries with the same index in all and
        // decode come from the same pass when they are reported as a pair.
        painted.push_back(first);
        all.push_back(done);
        decode.push_back(alone);
    }
    report("first paint of the tab, 18 slots filled", painted);
    report("all 18 thumbnails in their slots", all);
    report("decoding the 18 files alone", decode);
    std::printf("floors measured in the same run:\n");
    reportPaired("18 thumbnails vs decoding alone", all, decode, 1.5);
    // Judged by the median, so one slow pass does not decide it. The verdict is only printed; the
    // exit code stays 0 either way.
    std::printf("first paint within 100 ms: %s\n", medianOf(painted) <= 100 ? "met" : "NOT met");
    return 0;
}

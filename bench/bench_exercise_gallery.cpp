// The exercise gallery at the scale of a long career: 1,000 pictures over the ten board folders.
// A listing with every folder on and a search keystroke, each until its first rows are made, beside
// reading the ten folders with creation dates alone; the preview of a 1280 x 800 board picture
// beside decoding it alone.
#include "BenchSupport.h"
#include "OrvaldaApplication.h"
#include "gui/TouchList.h"
#include "screens/galleries/Popup_allega_esercizio.h"
#include "styles/OrvaldaStyle.h"
#include "utils/FileManager.h"
#include "utils/PictureDecoder.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Built on the first call and then kept, so that call has to come after main has installed the
// platform. The loops index the list with folder numbers from 0 to FOLDERS - 1, so its order and
// length have to match the popup's own numbering.
const QList<QString> &folderPaths()
{
    static const QList<QString> paths{
        FileManager::getLavagnaModuliFolder(),      FileManager::getLavagnaTatticaFolder(),
        FileManager::getLavagnaEserciziFolder(),    FileManager::getLavagnaEserciziRISFolder(),
        FileManager::getLavagnaEserciziTECFolder(), FileManager::getLavagnaEserciziSITFolder(),
        FileManager::getLavagnaEserciziPOSFolder(), FileManager::getLavagnaEserciziGIOFolder(),
        FileManager::getLavagnaEserciziCONFolder(), FileManager::getLavagnaEserciziPALFolder()};
    return paths;
}

// The floor: the ten folders read with each picture's creation date.
double readFolders()
{
    QElapsedTimer t;
    t.start();
    // Each date adds only its low bit, 0 or 1. That gives every date a use, so the reads cannot be
    // optimised away, and it keeps the sum from going negative, so the test after the timing
    // prints nothing.
    qint64 sum = 0;
    for (int k = 0; k < Popup_allega_esercizio::FOLDERS; ++k)
        for (const QFileInfo &f : Popup_allega_esercizio::folderFiles(k))
            sum += FileManager::creationDate(f).toMSecsSinceEpoch() & 1;
    const double ms = msSince(t);
    if (sum < 0)
        std::printf("?");
    return ms;
}
} // namespace

int main(int argc, char **argv)
{
    // Qt reads this variable while the application object is built, so it is set before that. A
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    OrvaldaApplication app(argc, argv);
    OrvaldaStyle::apply(app);
    // Fifteen runs without an argument. Text that is not a number reads as 0 and is raised to 1,
    // so the medians have at least one value.
    const int runs = argc >= 2 ? qMax(1, atoi(argv[1])) : 15;

    QTemporaryDir dir;
    BenchPlatform platform(dir.path());
    Platform::setInstance(&platform);

    // 1,000 small pictures, 100 in each folder; one board picture to preview.
    QImage small(64, 40, QImage::Format_RGB32);
    small.fill(Qt::darkGreen);
    QByteArray bytes;
    {
        // The small picture is encoded once in memory and the same bytes are written 1,000 times
        // below, which keeps the setup short.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "JPG");
    }
    for (int k = 0; k < Popup_allega_esercizio::FOLDERS; ++k)
        for (int i = 0; i < 100; ++i) {
            // The number is padded to three digits: i = 7 gives "esercizio 007.jpg".
            QFile f(
                QDir(folderPaths().at(k)).filePath(QStringLiteral("esercizio %1.jpg").arg(i, 3, 10, QLatin1Char('0'))));
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        }
    QImage board(1280, 800, QImage::Format_RGB32);
    board.fill(QColor(46, 125, 50));
    {
        QPainter p(&board);
        p.setPen(QPen(Qt::white, 6));
        p.drawRect(40, 40, 1200, 720);
        p.drawEllipse(QPoint(640, 400), 110, 110);
    }
    // By name this picture comes ahead of every "esercizio" file, and the preview step below takes
    // row 0 of the list to be this one.
    const QString boardPath = QDir(folderPaths().at(Popup_allega_esercizio::S)).filePath(QStringLiteral("aaa.jpg"));
    board.save(boardPath, "JPG");

    QWidget stage;
    stage.resize(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
    stage.show();

    std::vector<double> listing, search, floor1, floor2, preview, decode;
    for (int r = 0; r < runs; ++r) {
        // A new gallery for each run, deleted at its end, so that folder choices, search and
        // preview start afresh. The wait for the preview relies on previewImage() being null at
        // first.
        auto *g = new Popup_allega_esercizio(false, &stage);
        g->show();
        QCoreApplication::processEvents();
        // All folders on but the last; the last press is the one measured.
        for (int k = 0; k < Popup_allega_esercizio::FOLDERS - 1; ++k)
            g->foldSelect[k] = true;
        // The floor is read in the same run as the figure it is paired with, but before the timer
        // starts, so it adds nothing to the listing's time.
        floor1.push_back(readFolders());
        QElapsedTimer t;
        t.start();
        g->reload_files(Popup_allega_esercizio::S_PAL);
        // Work that the listing left to the event loop is handled here, inside the measured time.
        QCoreApplication::processEvents();
        listing.push_back(msSince(t));
        if (g->touch_list->items().isEmpty())
            std::fprintf(stderr, "no rows made\n");

        g->cerca_btn->click();
        floor2.push_back(readFolders());
        t.restart();
        // The key goes straight to the input, so the window needs no focus. The letter e occurs in
        // all 1,000 "esercizio" names but not in "aaa.jpg".
        QKeyEvent key(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
        QCoreApplication::sendEvent(g->cerca_input, &key);
        QCoreApplication::processEvents();
        search.push_back(msSince(t));

        // The preview: choose the board picture's row and wait for the picture.
        g->chiudi_cerca_btn->click();
        QCoreApplication::processEvents();
        TouchListItem *first = g->touch_list->items().value(0);
        t.restart();
        const QImage alone = PictureDecoder::fromFile(boardPath);
        decode.push_back(msSince(t));
        if (alone.isNull() || !first)
            std::fprintf(stderr, "board picture not found\n");
        t.restart();
        // Emitting the list's own signal stands in for a tap on the row and runs whatever is
        // connected to it.
        emit g->touch_list->itemSelected(first);
        // The picture may arrive through the event loop, so events are handled in short turns
        // until it is there. After five seconds the wait ends and that time is recorded, so a
        // preview that does not come cannot hang the run.
        while (g->previewImage().isNull() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        preview.push_back(msSince(t));
        delete g;
    }
    report("listing, all ten folders (1,000 pictures)", listing);
    report("search keystroke", search);
    report("preview of a 1280x800 picture", preview);
    std::printf("floors measured in the same run:\n");
    reportPaired("listing vs reading the folders", listing, floor1, 2.0);
    reportPaired("search vs reading the folders", search, floor2, 2.0);
    reportPaired("preview vs decoding alone", preview, decode, 1.3);
    // These limits are absolute, unlike the ratios above. A median of exactly 100 ms counts as
    // met.
    std::printf("first rows within 100 ms: listing %s, search %s\n", medianOf(listing) <= 100 ? "met" : "NOT met",
                medianOf(search) <= 100 ? "met" : "NOT met");
    return 0;
}

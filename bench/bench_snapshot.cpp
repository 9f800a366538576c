// Saving a full 1280x800 report view in the application's style (capture, encode at quality 70,
// write) against cjpeg encoding the same pixels from a PPM file, both measured here in one run, with
// the capture and the encode-and-write parts apart. Prints figures only.
#include "App.h"
#include "BenchSupport.h"
#include "Database.h"
#include "dao/DaoConfig.h"
#include "styles/OrvaldaStyle.h"
#include "tools/SnapshotCapture.h"
#include "utils/Snapshot.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {
// A statistics page: a title, a coloured header row and a table of 24 rows of 8 cells.
QWidget *reportPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pagina"));
    page->setStyleSheet(QStringLiteral("#pagina { background: white; } QLabel { font-size: 16px; }"
                                       "#titolo { font-size: 28px; font-weight: bold; color: #203060; }"
                                       "#testa { background: #203060; color: white; }"
                                       "#riga { background: #eef2fa; }"));
    page->resize(1280, 800);
    auto *grid = new QGridLayout(page);
    auto *title = new QLabel(QStringLiteral("Stagione 2024/2025 - Allievi - Statistiche giocatori"));
    title->setObjectName(QStringLiteral("titolo"));
    grid->addWidget(title, 0, 0, 1, 8);
    const QStringList heads = {"Giocatore", "Ruolo", "Presenze", "Minuti", "Gol", "Assist", "Ammon.", "Voto"};
    for (int c = 0; c < heads.size(); ++c) {
        auto *h = new QLabel(heads[c]);
        h->setObjectName(QStringLiteral("testa"));
        grid->addWidget(h, 1, c);
    }
    for (int r = 0; r < 24; ++r)
        for (int c = 0; c < 8; ++c) {
            auto *cell =
                new QLabel(c == 0 ? QStringLiteral("Rossi M. %1").arg(r + 1) : QString::number((r * 7 + c * 3) % 90));
            if (r % 2)
                cell->setObjectName(QStringLiteral("riga"));
            grid->addWidget(cell, r + 2, c);
        }
    return page;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double best(const QList<double> &v)
{
    return *std::min_element(v.begin(), v.end());
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    OrvaldaStyle::apply(app);
    QTemporaryDir dir;
    BenchPlatform platform(dir.path());
    QDir().mkpath(platform.documentsFolder());
    Platform::setInstance(&platform);
    App::getConnection().exec(QStringLiteral("CREATE TABLE config (key VARCHAR(63) PRIMARY KEY, value VARCHAR(63))"));
    DaoConfig::set_config(QStringLiteral("screenshot_quality"), QStringLiteral("70"));

    QWidget *page = reportPage();
    page->show();
    QApplication::processEvents();

    const QString cjpeg = QStandardPaths::findExecutable(QStringLiteral("cjpeg"));
    const QString ppm = dir.filePath(QStringLiteral("pagina.ppm"));
    const QImage pixels = SnapshotCapture::capture(page).convertToFormat(QImage::Format_RGB888);
    {
        QFile f(ppm);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray("P6\n") + QByteArray::number(pixels.width()) + ' ' + QByteArray::number(pixels.height()) +
                "\n255\n");
        for (int y = 0; y < pixels.height(); ++y)
            f.write(reinterpret_cast<const char *>(pixels.constScanLine(y)), pixels.width() * 3);
    }

    const int rounds = 30;
    QList<double> ours, theirs, capture, writing;
    for (int i = 0; i < rounds + 3; ++i) {
        QElapsedTimer t;
        t.start();
        const QImage shot = SnapshotCapture::capture(page);
        const double c = t.nsecsElapsed() / 1e6;
        t.restart();
        Snapshot::save_bitmapdata(shot, platform.documentsFolder(), QStringLiteral("Stat_giocatori bitmap %1").arg(i));
        const double w = t.nsecsElapsed() / 1e6;
        t.restart();
        // Each round writes a new file, as saving a new report page does.
        const auto path =
            SnapshotCapture::save(page, platform.documentsFolder(), QStringLiteral("Stat_giocatori %1").arg(i), true);
        const double s = t.nsecsElapsed() / 1e6;
        if (!path) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
        double j = 0;
        if (!cjpeg.isEmpty()) {
            t.restart();
            QProcess p;
            p.start(cjpeg, {QStringLiteral("-quality"), QStringLiteral("70"), QStringLiteral("-outfile"),
                            dir.filePath(QStringLiteral("cjpeg %1.jpg").arg(i)), ppm});
            p.waitForFinished();
            j = t.nsecsElapsed() / 1e6;
        }
        if (i >= 3) { // the first rounds warm caches up
            ours << s;
            capture << c;
            writing << w;
            theirs << j;
        }
    }
    std::printf("1280x800 view, quality 70, %d rounds                median     best\n", rounds);
    std::printf("  SnapshotCapture::save (capture + encode + write) %8.2f ms %8.2f ms\n", median(ours), best(ours));
    std::printf("  capture alone                             %8.2f ms %8.2f ms\n", median(capture), best(capture));
    std::printf("  encode + write alone (save_bitmapdata)    %8.2f ms %8.2f ms\n", median(writing), best(writing));
    if (cjpeg.isEmpty()) {
        std::printf("  cjpeg not found (Debian package libjpeg-turbo-progs)\n");
        return 0;
    }
    std::printf("  cjpeg from the PPM file (whole process)   %8.2f ms %8.2f ms\n", median(theirs), best(theirs));
    std::printf("  ratio save / cjpeg                        %8.2f    %8.2f\n", median(ours) / median(theirs),
                best(ours) / best(theirs));
    std::printf("  ratio encode + write / cjpeg              %8.2f    %8.2f\n", median(writing) / median(theirs),
                best(writing) / best(theirs));
    return 0;
}

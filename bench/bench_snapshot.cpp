// Saving a full 1280x800 report view in the application's style (capture, encode at quality 70,
// write), each round paired with its floor in the same process: the same pixels written by Qt's own
// JPEG writer (libjpeg, quality 70) to a new file. The encode-and-write part is paired with the
// floor alone, the whole save with the capture plus the floor.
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
#include <QImageWriter>
#include <QLabel>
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

    const int rounds = 30;
    std::vector<double> ours, floorSave, writing, floorWrite;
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
        t.restart();
        QImageWriter writer(dir.filePath(QStringLiteral("qt %1.jpg").arg(i)), "jpg");
        writer.setQuality(70);
        const bool written = writer.write(shot);
        const double q = t.nsecsElapsed() / 1e6;
        if (!path || !written) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
        if (i >= 3) { // the first rounds warm caches up
            ours.push_back(s);
            floorSave.push_back(c + q);
            writing.push_back(w);
            floorWrite.push_back(q);
        }
    }
    std::printf("1280x800 view, quality 70, %d paired rounds (floor: Qt's JPEG writer on the same pixels)\n", rounds);
    reportPaired("  SnapshotCapture::save (capture + encode + write)", ours, floorSave, 0);
    reportPaired("  encode + write alone (save_bitmapdata)", writing, floorWrite, 0);
    return 0;
}

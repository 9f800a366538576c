// Time to open the squad editor on a season of 40 players, each with a photo stored at the size the
// photo popup stores it (262 x 350): from the request to enter `stagionemodifica` 3 until its set-up
// step has filled the grid, and until the stage has also been drawn once with the grid on it. The
// editor is entered from the home screen at every run, so each run builds the screen afresh, as the
// coach's every visit does. The current season was read with its players when it was opened, as
// start-up and the seasons panel read it. Also printed: reading those players again, which every
// change to the squad does.
// Run: build/bench/bench_squad [runs]   (on the offscreen platform unless one is set)

#include "App.h"
#include "BenchSupport.h"
#include "DocumentClass.h"
#include "OrvaldaApplication.h"
#include "Session.h"
#include "Version.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoStagione.h"
#include "entity/Stagione.h"
#include "screens/seasons/RosaModel.h"
#include "screens/seasons/RosaScreen.h"
#include "utils/ImgUtility.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Players = 40;

// A face with the grain of a camera picture, different for every player, so that the photo texts
// are as large as real ones (zlib finds little to squeeze in sensor noise).
QImage photo(int i)
{
    QImage img(262, 350, QImage::Format_ARGB32);
    quint32 seed = 2654435761u * quint32(i + 1);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 27) - 16;
            line[x] = qRgb(qBound(0, 120 + x / 4 + grain, 255), qBound(0, 140 + y / 5 + grain, 255),
                           qBound(0, 170 - i + grain, 255));
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(225, 185 - i, 150, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(131, 130 + i), 80, 100);
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    OrvaldaApplication app(argc, argv);
    const int runs = argc >= 2 ? qMax(1, atoi(argv[1])) : 30;

    QTemporaryDir dir;
    BenchPlatform platform(dir.path());
    Platform::setInstance(&platform);
    App::resetDbFile();
    if (Version::prepareDatabase() != 0) {
        std::fprintf(stderr, "database not ready\n");
        return 1;
    }
    const auto stagione =
        DaoStagione::insertStagione(5, QString(), 2024, QStringLiteral("A.S.D. Polisportiva Orvalda"), 2);
    qint64 photoBytes = 0;
    for (int i = 0; i < Players; ++i) {
        const QString foto = ImgUtility::BmpDataToString(photo(i));
        photoBytes += foto.size();
        const QVariantMap row{{QStringLiteral("Nome"), QStringLiteral("Giocatore")},
                              {QStringLiteral("Cognome"), QStringLiteral("Cognome%1").arg(i, 2, 10, QLatin1Char('0'))},
                              {QStringLiteral("Anno"), 2008 + i % 4},
                              {QStringLiteral("Ruolo"), QStringLiteral("Centrale")},
                              {QStringLiteral("Telefono"), QStringLiteral("333 12345%1").arg(i % 10)},
                              {QStringLiteral("Attivo"), i % 9 == 0 ? 0 : 1},
                              {QStringLiteral("FotoStr"), foto}};
        if (DaoGiocatore::insert_giocatore(stagione->getId(), row, QDateTime::currentDateTime()) < 0) {
            std::fprintf(stderr, "player not stored\n");
            return 1;
        }
    }
    App::getSession().set(QStringLiteral("cur_stagione"),
                          QVariant::fromValue(*DaoStagione::getStagioneById(stagione->getId())));

    DocumentClass window(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
    window.LIMITE_GIOCATORI = 40;
    window.resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
    window.show();
    QCoreApplication::processEvents();

    std::vector<double> setUp, drawn, reread;
    QElapsedTimer clock;
    for (int i = 0; i < runs + 1; ++i) {
        window.showPosition(QStringLiteral("home"), 1);
        QCoreApplication::processEvents(); // the screens left behind go now, outside the timing
        clock.start();
        window.showPosition(QStringLiteral("stagionemodifica"), 3);
        const double afterSetUp = clock.nsecsElapsed() / 1e6;
        const QPixmap frame = window.stage()->grab();
        const double afterDraw = clock.nsecsElapsed() / 1e6;
        const RosaScreen *editor = window.screen<RosaScreen>();
        if (!editor || editor->rosa->rowCount() != Players || frame.isNull()) {
            std::fprintf(stderr, "the editor did not open on the squad\n");
            return 1;
        }
        if (i == 0)
            continue; // the first run also loads fonts and styles once for the whole process
        setUp.push_back(afterSetUp);
        drawn.push_back(afterDraw);

        auto current = App::getSession().value<Stagione>(QStringLiteral("cur_stagione"));
        clock.start();
        current.reload_giocatori();
        reread.push_back(clock.nsecsElapsed() / 1e6);
    }

    std::printf("squad of %d players with photos (%.1f MB of photo text)\n", Players, photoBytes / 1e6);
    report("set-up: heading and grid filled", setUp);
    report("set-up and the stage drawn with the grid", drawn);
    report("the season's players read again", reread);
    return 0;
}

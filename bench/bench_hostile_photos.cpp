// Time to open a season of 40 players whose photos came with someone else's backup: each photo text
// is 87 KB that would inflate to a 1 x 16,777,215 picture (64 MiB). The floor, measured in the same
// run, is a season of 40 players with ordinary photos (262 x 350, as the photo popup stores them).
// Opening is DaoStagione::getStagioneById, which start-up and the seasons panel call and which
// reads the squad with its photos. Also printed: one photo text of each kind decoded.
// Run: build/bench/bench_hostile_photos [runs]

#include "App.h"
#include "BenchSupport.h"
#include "Version.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoStagione.h"
#include "utils/ImgUtility.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Players = 40;

// Makes a colour gradient with noise. The seed depends only on i, so the same player gets the same
// picture at each start, while the 40 pictures differ from one another.
QImage photo(int i)
{
    QImage img(262, 350, QImage::Format_ARGB32);
    quint32 seed = 2654435761u * quint32(i + 1);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top five bits of the seed give 0 to 31, so grain runs from -16 to 15. At x = 100
            // red is 120 + 25 + grain, between 129 and 160.
            const int grain = int(seed >> 27) - 16;
            line[x] = qRgb(qBound(0, 120 + x / 4 + grain, 255), qBound(0, 140 + y / 5 + grain, 255),
                           qBound(0, 170 - i + grain, 255));
        }
    }
    return img;
}

// Width 1, then 16,777,215 transparent pixels, squeezed as hard as zlib can.
QString hostileText()
{
    // Four header bytes and four bytes for each pixel: 4 + 16,777,215 x 4 = 67,108,864 bytes,
    // exactly 64 MiB. All but one stay zero, which is what lets them shrink so far.
    QByteArray raw(4 + 16777215 * 4, '\0');
    raw[3] = 1;
    // compressBound gives the largest size the result can need. compress2 then replaces it with
    // the real length, and the buffer is cut to that before encoding. Base64 adds a third, so
    // about 65 KB of compressed data becomes the 87 KB of text.
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(raw.constData()),
              uLong(raw.size()), Z_BEST_COMPRESSION);
    out.resize(qsizetype(size));
    return QString::fromLatin1(out.toBase64());
}

// Stores one season with its players and returns its id, or -1 as soon as an insert fails. Player
// i takes photos[i], so the vector must hold at least Players entries.
int season(const QString &club, const std::vector<QString> &photos)
{
    const auto stagione = DaoStagione::insertStagione(5, QString(), 2024, club, 2);
    if (!stagione)
        return -1;
    for (int i = 0; i < Players; ++i) {
        const QVariantMap row{{QStringLiteral("Nome"), QStringLiteral("Giocatore")},
                              {QStringLiteral("Cognome"), QStringLiteral("Cognome%1").arg(i, 2, 10, QLatin1Char('0'))},
                              {QStringLiteral("Anno"), 2010},
                              {QStringLiteral("Ruolo"), QStringLiteral("Centrale")},
                              {QStringLiteral("Telefono"), QString()},
                              {QStringLiteral("Attivo"), 1},
                              {QStringLiteral("FotoStr"), photos[size_t(i)]}};
        if (DaoGiocatore::insert_giocatore(stagione->getId(), row, QDateTime::currentDateTime()) < 0)
            return -1;
    }
    return stagione->getId();
}

// Times each call of f separately and returns one figure per run in milliseconds. Whatever f
// returns is dropped.
template <typename F> std::vector<double> timed(int runs, F f)
{
    std::vector<double> ms;
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        clock.start();
        f();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    return ms;
}

// Takes a copy because sorting changes the order. The list must not be empty. With an even count
// it gives the upper of the two middle values: for 10 runs, the sixth smallest.
double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc >= 2 ? qMax(1, atoi(argv[1])) : 10;

    QTemporaryDir dir;
    BenchPlatform platform(dir.path());
    Platform::setInstance(&platform);
    App::resetDbFile();
    if (Version::prepareDatabase() != 0) {
        std::fprintf(stderr, "database not ready\n");
        return 1;
    }
    std::vector<QString> normal, hostile;
    const QString bomb = hostileText();
    for (int i = 0; i < Players; ++i) {
        // Every ordinary player has a photo of their own, while all the hostile ones share a
        // single text.
        normal.push_back(ImgUtility::BmpDataToString(photo(i)));
        hostile.push_back(bomb);
    }
    const int normalId = season(QStringLiteral("Squadra con foto normali"), normal);
    const int hostileId = season(QStringLiteral("Squadra con foto ostili"), hostile);
    if (normalId < 0 || hostileId < 0) {
        std::fprintf(stderr, "seasons not stored\n");
        return 1;
    }
    // The season is opened once before any timing, to prove that all 40 players are read and that
    // each photo is turned down. Without this, a season that failed to open would pass for a fast
    // one.
    const auto check = DaoStagione::getStagioneById(hostileId);
    if (!check || check->getGiocatori().size() != Players) {
        std::fprintf(stderr, "the hostile season did not open\n");
        return 1;
    }
    for (const Giocatore &g : check->getGiocatori())
        if (!g.getFoto().isNull()) {
            std::fprintf(stderr, "a hostile photo was read\n");
            return 1;
        }

    // The sizes count characters, which for Base64 text equal bytes, with 1 KB taken as 1,000.
    std::printf("%d players a season; hostile photo text %.1f KB, ordinary %.1f KB\n", Players, bomb.size() / 1e3,
                normal[0].size() / 1e3);
    // All floor runs come before the hostile ones, so the two lists are compared by their medians
    // and not run by run.
    const auto floorOpen = timed(runs, [&] { DaoStagione::getStagioneById(normalId); });
    const auto hostileOpen = timed(runs, [&] { DaoStagione::getStagioneById(hostileId); });
    // One text is decoded alone, without the database. A single decode is short, so it is repeated
    // ten times as often: 100 calls for the default 10 runs.
    const auto floorDecode = timed(runs * 10, [&] { ImgUtility::StringToBmpData(normal[0]); });
    const auto hostileDecode = timed(runs * 10, [&] { ImgUtility::StringToBmpData(bomb); });
    report("floor: season of ordinary photos opened", floorOpen);
    report("season of hostile photos opened", hostileOpen);
    // A ratio below 1 means that the hostile season opened faster: 30 ms against 40 ms would print
    // 0.75.
    std::printf("ratio hostile / floor (medians): %.2f\n", median(hostileOpen) / median(floorOpen));
    report("floor: one ordinary photo text decoded", floorDecode);
    report("one hostile photo text refused", hostileDecode);
    std::printf("ratio hostile / floor (medians): %.2f\n", median(hostileDecode) / median(floorDecode));
    return 0;
}

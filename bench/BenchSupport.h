#pragma once

// What the benchmark programs share: a platform whose folders live under one root, a fresh
// database on it, players and marks made through the data access, the main window at rest, and the
// lines that print a series of timings.
#include "App.h"
#include "DocumentClass.h"
#include "Platform.h"
#include "Symbols.h"
#include "Version.h"
#include "dao/DaoGiocatore.h"
#include "utils/MyDict.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

class BenchPlatform : public Platform
{
public:
    explicit BenchPlatform(const QString &root) : m_root(root) {}
    QString documentsFolder() const override { return QDir(m_root).filePath(QStringLiteral("Documents")); }
    QString dataFolder() const override { return QDir(m_root).filePath(QStringLiteral("data")); }

private:
    QString m_root;
};

// Before the application is made: the offscreen platform unless the caller chose one.
inline void useOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The number of runs the command line asks for, else the bench's own.
inline int runsFrom(int argc, char **argv, int fallback)
{
    return argc >= 2 ? std::max(1, std::atoi(argv[1])) : fallback;
}

// A fresh database under a temporary folder, the bench platform pointing there, for the bench's life.
class BenchDatabase
{
public:
    BenchDatabase() : m_platform(m_dir.path())
    {
        Platform::setInstance(&m_platform);
        App::resetDbFile();
        m_ready = Version::prepareDatabase() == 0;
        if (!m_ready)
            std::fprintf(stderr, "database not ready\n");
    }
    ~BenchDatabase()
    {
        Platform::setInstance(nullptr);
        App::resetDbFile();
    }
    bool ready() const { return m_ready; }

private:
    QTemporaryDir m_dir;
    BenchPlatform m_platform;
    bool m_ready = false;
};

// A player of the season (active, born in 2008); his id, or -1 with a message.
inline int addBenchPlayer(int idStagione, const QString &cognome, const QString &ruolo = QStringLiteral("Centrale"))
{
    const QVariantMap row{{QStringLiteral("Nome"), QStringLiteral("Giocatore")},
                          {QStringLiteral("Cognome"), cognome},
                          {QStringLiteral("Anno"), 2008},
                          {QStringLiteral("Ruolo"), ruolo},
                          {QStringLiteral("Telefono"), QString()},
                          {QStringLiteral("Attivo"), 1},
                          {QStringLiteral("FotoStr"), QString()}};
    const int id = DaoGiocatore::insert_giocatore(idStagione, row, QDateTime::currentDateTime());
    if (id < 0)
        std::fprintf(stderr, "player not stored\n");
    return id;
}

// The main window shown at its stage size, idle, its first events handled.
inline std::unique_ptr<DocumentClass> openBenchWindow()
{
    auto window = std::make_unique<DocumentClass>(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
    window->resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

// An evaluation structure at the editors' limit: four categories, 30 entries (4 + 26 items).
inline MyDict fullBenchStructure()
{
    MyDict s;
    s.set(0, Symbols::VALUTAZIONI().get(0));
    const int items[4] = {7, 7, 6, 6};
    for (int j = 0; j < 4; ++j) {
        QVariantList voci;
        for (int i = 0; i < items[j]; ++i)
            voci.append(QStringLiteral("Voce %1 della categoria %2").arg(i + 1).arg(j + 1));
        s.set(j + 1, QVariantList{QStringLiteral("Categoria %1").arg(j + 1), voci});
    }
    return s;
}

// Height, weight and a mark for every item of the structure's categories 1 to 4, varied by the seed.
inline MyDict benchMarksFor(const MyDict &structure, int seed)
{
    MyDict marks;
    marks.set(0, QVariantList{170 + seed % 20, 60 + seed % 15});
    for (int key = 1; key <= 4; ++key) {
        QVariantList list;
        const qsizetype n = structure.get(key).toList().value(1).toList().size();
        for (qsizetype i = 0; i < n; ++i)
            list.append(2.0 + 0.5 * ((seed + key + i) % 17));
        marks.set(key, list);
    }
    return marks;
}

// Mean, median and maximum of the timings in milliseconds.
inline void report(const char *what, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    std::printf("%-44s runs %4zu  mean %7.3f ms  median %7.3f ms  max %7.3f ms\n", what, ms.size(), sum / ms.size(),
                ms[ms.size() / 2], ms.back());
}

inline double medianOf(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A figure against the most it may take: its median, and whether that is within the target.
inline void reportTarget(const char *what, const std::vector<double> &ms, double targetMs)
{
    report(what, ms);
    const double m = medianOf(ms);
    std::printf("  median %.1f ms  target %.0f ms  %s\n", m, targetMs, m <= targetMs ? "ok" : "missed");
}

// A figure beside its floor, both measured in every run of this process one right after the other:
// their medians, and the median of the run-by-run ratios (so that a slow moment of the machine
// weighs on both sides of a ratio alike). `target` is the ratio the figure must stay within, 0 for none.
inline double reportPaired(const char *what, const std::vector<double> &figure, const std::vector<double> &floor,
                           double target)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < figure.size() && i < floor.size(); ++i)
        ratios.push_back(floor[i] > 0 ? figure[i] / floor[i] : 0);
    const double ratio = medianOf(ratios);
    std::printf("%-44s %8.2f ms  floor %8.2f ms  ratio %6.2f x", what, medianOf(figure), medianOf(floor), ratio);
    if (target > 0)
        std::printf("  (target %.1f x: %s)", target, ratio <= target ? "met" : "NOT met");
    std::printf("\n");
    return ratio;
}

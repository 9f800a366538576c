// Saving a match as the editor does it: the call-ups (modificaConvocati) and then the assignments
// (modificaConsegne), with 22 call-ups and 6 assignments, on a database file. Prints timings only.
#include "BenchSupport.h"
#include "App.h"
#include "Database.h"
#include "Statement.h"
#include "Version.h"
#include "dao/DaoPartita.h"
#include "entity/Giocatore.h"
#include "entity/Stagione.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    BenchPlatform platform(dir.path());
    Platform::setInstance(&platform);
    App::resetDbFile();
    if (!Version::initDB() || Version::adapt_db_to_sw() != 0) {
        std::fprintf(stderr, "cannot create the database\n");
        return 1;
    }

    const int squad = 20;
    const int outside = 2;
    Database &db = App::getConnection();
    QList<Giocatore> giocatori;
    for (int i = 0; i < squad; ++i) {
        Statement st = db.prepare(QStringLiteral("INSERT INTO giocatore (id_stagione, nome, cognome, attivo) "
                                                 "VALUES (1, ?, ?, 1)"));
        st.bind(1, QStringLiteral("Nome%1").arg(i)).bind(2, QStringLiteral("Cognome%1").arg(i)).exec();
        giocatori << Giocatore(int(db.lastInsertId()), 1, QStringLiteral("Nome%1").arg(i),
                               QStringLiteral("Cognome%1").arg(i), 2000, QStringLiteral("Centrocampo"), QString(), 1);
    }
    const Stagione stagione(1, 2015, 5, QString(), QStringLiteral("Club"), 2, giocatori);
    const QDateTime kickOff(QDate(2015, 10, 4), QTime(15, 0));
    Partita p =
        *DaoPartita::insertPartita(stagione, kickOff, QStringLiteral("Campo"), QString(), QStringLiteral("Casa"),
                                   QStringLiteral("Ospite"), QStringLiteral("Bar"), kickOff.addSecs(-3600), 1, 11);
    const int id = p.getId_Partita();

    QList<Convocato> first = *p.getConvocati();
    for (int i = 0; i < outside; ++i)
        first << Convocato(id, -1, QStringLiteral("Esterno%1 E.").arg(i), 0, -1, true);
    p = *DaoPartita::modificaConvocati(p, first);

    const int runs = 100;
    QList<double> times, convocatiTimes, consegneTimes;
    for (int run = 0; run < runs; ++run) {
        // Slots move every run, so that each save prunes some players from the assignments.
        QList<Convocato> list = *p.getConvocati();
        for (int i = 0; i < list.size(); ++i) {
            list[i].setPos0_21((i + run) % list.size());
            list[i].setNumero(i + 1);
            list[i].setMinutiGiocati(run % 90);
        }
        auto entry = [&](int i) {
            const Convocato &c = list[i % list.size()];
            return c.isEsterno() ? QString::number(c.getId_Giocatore()) + 'E' : QString::number(c.getId_Giocatore());
        };
        const QList<Consegna> consegne{
            Consegna(-1, id, QStringLiteral("Capitano"), entry(run), 0),
            Consegna(-1, id, QStringLiteral("Vice capitano"), entry(run + 1), 1),
            Consegna(-1, id, QStringLiteral("Attacco"), entry(run + 2) + "#@" + entry(run + 3) + "#@" + entry(run + 4),
                     2),
            Consegna(-1, id, QStringLiteral("Inserimenti"), entry(run + 5) + "#@" + entry(run + 6), 2),
            Consegna(-1, id, QStringLiteral("Difesa"), entry(run + 7) + "#@" + entry(run + 8) + "#@" + entry(run + 9),
                     3),
            Consegna(-1, id, QStringLiteral("Marcatura"), entry(run + 10) + "#@" + entry(run + 11), 3)};

        QElapsedTimer timer;
        timer.start();
        const std::optional<Partita> saved = DaoPartita::modificaConvocati(p, list);
        const qint64 afterConvocati = timer.nsecsElapsed();
        const std::optional<Partita> withTasks = saved ? DaoPartita::modificaConsegne(id, consegne) : std::nullopt;
        const qint64 total = timer.nsecsElapsed();
        times << total / 1e6;
        convocatiTimes << afterConvocati / 1e6;
        consegneTimes << (total - afterConvocati) / 1e6;
        if (!withTasks) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
        p = *withTasks;
    }
    std::printf("match save, %d call-ups and 6 assignments, %d runs on a database file:\n",
                int(p.getConvocati()->size()), runs);
    auto report = [runs](const char *what, QList<double> &t) {
        std::sort(t.begin(), t.end());
        std::printf("  %-40s min %7.3f ms  median %7.3f ms  p90 %7.3f ms  max %7.3f ms\n", what, t.first(), t[runs / 2],
                    t[runs * 9 / 10], t.last());
    };
    report("modificaConvocati", convocatiTimes);
    report("modificaConsegne", consegneTimes);
    report("both (the editor's save)", times);
    App::closeConnection();
    Platform::setInstance(nullptr);
    return 0;
}

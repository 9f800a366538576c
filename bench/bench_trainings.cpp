// Prints how long a season of trainings takes to write and to list: 300 trainings, each inserted
// with the attendance of 40 players in one transaction, then the season's list read back.
#include "BenchSupport.h"
#include "App.h"
#include "Database.h"
#include "Statement.h"
#include "Version.h"
#include "dao/DaoAllenamento.h"
#include "dao/DaoStagione.h"
#include "entity/Stagione.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Trainings = 300;
constexpr int Players = 40;
constexpr int ListReads = 20;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    BenchPlatform platform(dir.path());
    Platform::setInstance(&platform);
    App::resetDbFile();
    if (Version::prepareDatabase() != 0) {
        std::fprintf(stderr, "database not ready\n");
        return 1;
    }

    Database &db = App::getConnection();
    db.exec(QStringLiteral("INSERT INTO stagione (anno, id_categoria, nome_categoria, societa, livello) "
                           "VALUES (2015, 5, '', 'Bench', 2)"));
    // Read before the players go in, since their inserts would change the last id.
    const int idStagione = int(db.lastInsertId());
    {
        // One prepared statement serves all 40 players. Its block ends before the timing starts,
        // so it is no longer open during the measured inserts.
        Statement st = db.prepare(QStringLiteral("INSERT INTO giocatore (id_stagione, nome, cognome, anno, ruolo, "
                                                 "telefono, attivo) VALUES (?, 'Nome', ?, 2005, 'Centrale', '', 1)"));
        for (int i = 0; i < Players; ++i) {
            // Reset before new values are bound, so that the statement can run again. Bind
            // positions count from 1.
            st.reset();
            st.bind(1, idStagione).bind(2, QStringLiteral("Cognome%1").arg(i)).exec();
        }
    }
    const Stagione stagione = *DaoStagione::getStagioneById(idStagione);

    std::vector<double> inserts;
    const QDateTime first(QDate(2015, 9, 1), QTime(18, 0));
    QElapsedTimer timer;
    // 7 and 300 share no factor, so the 300 trainings fall on 300 different days: i = 42 gives day
    // 294, i = 43 gives 301 % 300 = day 1. A count divisible by 7 would make days repeat.
    for (int i = 0; i < Trainings; ++i) {
        // Out of date order, so that the numbering counts over rows on both sides.
        const QDateTime when = first.addDays((i * 7) % Trainings);
        timer.start();
        const auto a = DaoAllenamento::insertAllenamento(stagione, when, QStringLiteral("Campo"), QString());
        inserts.push_back(double(timer.nsecsElapsed()) / 1e6);
        // Checked after the time was taken. An insert that left out the attendance rows would look
        // fast, so it ends the bench instead of entering the figures; a is tested before it is
        // dereferenced.
        if (!a || a->getPresenze()->size() != Players) {
            std::fprintf(stderr, "insert %d failed\n", i);
            return 1;
        }
    }

    std::vector<double> lists;
    for (int i = 0; i < ListReads; ++i) {
        timer.start();
        const QList<Allenamento> all = DaoAllenamento::getAllAllenamenti(idStagione);
        lists.push_back(double(timer.nsecsElapsed()) / 1e6);
        // The whole list has to come back, outside the timed span; a short one would make the
        // reading look quicker than it is.
        if (all.size() != Trainings) {
            std::fprintf(stderr, "list holds %lld trainings\n", qlonglong(all.size()));
            return 1;
        }
    }

    std::printf("season of %d trainings, %d players\n", Trainings, Players);
    report("insertAllenamento (with attendance)", inserts);
    report("getAllAllenamenti", lists);
    // The instance points at a local of main, so it is cleared before that local is destroyed.
    Platform::setInstance(nullptr);
    App::resetDbFile();
    return 0;
}

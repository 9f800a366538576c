#pragma once

#include "entity/Test.h"

#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <optional>

class Database;

// Data access of the physical tests: the season's record (table test), its sessions (sessione_test)
// and the players' measures (voto_test, four fields VEL_RV_PA_FOR in one text). Class-level only,
// on the shared connection unless one is given.
class DaoTest
{
public:
    DaoTest() = delete;

    // The season's record with its sessions, created with the defaults on first access; nullopt when
    // it cannot be created.
    static std::optional<Test> getTestByIdStagione(int idStagione);
    // Inserts the default record; its id, or -1 on failure.
    static int creaTest(int idStagione);

    // Set-up of one test on the season's record: 0, or -1 on failure.
    static int updateTestVel(int idStagione, int lungh, double min, double max);
    static int updateTestRV(int idStagione, double lungh, int ripet, double min, double max);
    static int updateTestPA(int idStagione, int time, int min, int max);
    static int updateTestFor(int idStagione, int steps, double min, double max);

    // In ascending id, each with the number of players measured in each test.
    static QList<Test::Sessione> getSessioni(int idTest);
    static int add_sessione(int idTest, const QString &name);
    static void rinomina_sessione(int idSessione, const QString &name);
    // Deletes the session's measures and the session in one transaction: 0, or -1 rolled back.
    static int eliminaSessioneById(int idSessione);

    // Player id to the four measure texts (QStringList), or with a test code to that test's text
    // (QString) for the players who have one. Rows without any measure count as no row.
    static MyDict getVotiSessione(int idSessione, const QString &codice = QString());
    // Session id to the player's four measure texts, over the record's sessions.
    static MyDict getVotiGiocatore(int idTest, int idGiocatore);
    // Merges one test's measures into the session (a value above 0 sets the measure, any other
    // clears it; the other tests' measures and the players not given stay) in one transaction and
    // gives the four counts of the session, or nullopt with nothing changed.
    static std::optional<std::array<int, 4>> save_voti(int idSessione, const QString &codice,
                                                       const QMap<int, double> &voti);

    // Deletes the season's record with its sessions and measures, inside the caller's transaction.
    static void delete_test_by_id_stagione(int idStagione, Database &connection);

    // 0 to 3 for VEL, RV, PA, FOR; -1 for any other text.
    static int get_voto_index(const QString &codice);
};

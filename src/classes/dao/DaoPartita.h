#pragma once

#include "entity/Consegna.h"
#include "entity/Convocato.h"
#include "entity/Partita.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class Database;
class Statement;
class Giocatore;
class Stagione;

// Data access of the matches (table partita) with their call-ups (convocati, convocati_esterni) and
// assignments (consegna), on the shared connection. Class-level only. Reads let a DbError reach the
// caller; the multi-row writes run in one transaction each and answer nullopt after a rollback.
// Match numbers are never stored: each read counts the season's matches that kick off earlier.
class DaoPartita
{
public:
    DaoPartita() = delete;

    // The match with its call-ups (squad players by surname and name, then outside players in the
    // order they were stored) and its number; nullopt when no row has the id.
    static std::optional<Partita> getPartitaById(int idPartita);
    // One plus the season's matches that kick off before this one; with -1, one plus all of them.
    static int getNumeroPartita(int idStagione, int idPartita = -1);
    // Newest first, without call-ups and without numbers.
    static QList<Partita> getAllPartite(int idStagione);
    // "ddMMyyyy" of each match day to the type of a match played that day.
    static QMap<QString, unsigned> getDaysPartite(int idStagione);
    static std::optional<QDateTime> getDateFirstEvent(int idStagione);

    // Stores a new match with a not-called-up row for each active player the season holds, in one
    // transaction, and reads it back; nullopt when anything failed (nothing of it remains).
    static std::optional<Partita> insertPartita(const Stagione &stagione, const QDateTime &quando, const QString &luogo,
                                                const QString &collaboratore, const QString &squadraCasa,
                                                const QString &squadraOspite, const QString &ritrovoLuogo,
                                                const QDateTime &ritrovoQuando, unsigned tipo, int numGiocatori);
    // Run inside the caller's transaction on its connection; they answer the rows inserted.
    static int insertConvocatiInterni(int idPartita, const QList<Giocatore> &giocatori, Database &connection);
    static int insertConvocatiEsterni(int idPartita, const QList<Convocato> &convocati, Database &connection);

    // Writes the match row (header, result, notes, positions) and reads the match back; a database
    // error reaches the caller.
    static std::optional<Partita> modificaPartita(const Partita &partita);

    // Saves the match row and the call-ups in one transaction and reads the match back; nullopt after
    // a failure, with nothing changed.
    //
    // Contract: `partita` still holds the call-up list as it was stored (the old list) and `convocati`
    // is the new one. The outside players present in the old list and missing from the new one are
    // the ones uncalled: their rows are deleted and they leave every assignment of the match. New
    // outside players carry id -1 and get their ids from the database. A player who is no starter
    // after the save leaves every assignment of the match; an assignment left without players is
    // deleted. Squad rows are only updated, never inserted or deleted.
    static std::optional<Partita> modificaConvocati(const Partita &partita, const QList<Convocato> &convocati);

    // Deletes the match with its call-ups and assignments; a failure rolls back and is not reported.
    static void eliminaPartitaById(int idPartita);

    // Defensive tasks first, then offensive, vice-captain, captain; each kind by name.
    static QList<Consegna> getConsegnePartita(int idPartita);
    // The assignments of the latest-dated other match of the season that has any; nullopt when none.
    static std::optional<QList<Consegna>> getConsegneLastPartita(int idPartita, int idStagione);
    // Replaces all assignments of the match in one transaction and reads the match back; nullopt
    // after a failure, when the match keeps the assignments it had.
    static std::optional<Partita> modificaConsegne(int idPartita, const QList<Consegna> &consegne);

private:
    static QList<Convocato> getConvocatiPartita(int idPartita, Database &db);
    static qint64 insertPartitaRow(int idStagione, const QDateTime &quando, const QString &luogo,
                                   const QString &collaboratore, const QString &squadraCasa,
                                   const QString &squadraOspite, const QString &ritrovoLuogo,
                                   const QDateTime &ritrovoQuando, unsigned tipo, int numGiocatori, Database &db);
    static void modificaPartitaRow2(const Partita &partita, Database &db);
    static Statement prepareConvocatoInterno(Database &db);
    static Statement prepareConvocatoEsterno(Database &db);
    static void modificaConvocatoInterno(const Convocato &convocato, Statement &st);
    static void modificaConvocatoEsterno(const Convocato &convocato, Statement &st);
    static void eliminaConvocatiEsterni(const QList<int> &ids, Database &db);
    static void deleteConsegnePartita(int idPartita, Database &db);
    static void insertConsegneRows(int idPartita, const QList<Consegna> &consegne, Database &db);
};

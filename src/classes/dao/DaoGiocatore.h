#pragma once

#include <QList>
#include <QString>

class Database;

// Data access of the squad players (table giocatore) and of the player id lists of the match
// assignments. Class-level only.
class DaoGiocatore
{
public:
    DaoGiocatore() = delete;

    // Drop the given players from the assignment lists of one match, or of every match of a season:
    // squad player ids, or outside players' call-up ids when outside is set. A list left without
    // entries is deleted. They run inside the caller's transaction on its connection and open none;
    // a database error reaches the caller.
    static void remove_giocatori_da_consegne_partita(const QList<int> &ids, int idPartita, Database &connection,
                                                     bool outside = false);
    static void remove_giocatori_da_consegne_stagione(const QList<int> &ids, int idStagione, Database &connection,
                                                      bool outside = false);

    // The name of an outside player by call-up id; the empty text when no row has it.
    static QString getNomeConvEstById(const QString &idConvocato);
};

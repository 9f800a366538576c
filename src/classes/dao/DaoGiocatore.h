#pragma once

#include "entity/Giocatore.h"
#include "utils/MarksRemap.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

class Database;

// Data access of the squad players (table giocatore) and of the player id lists of the match
// assignments. Class-level only.
class DaoGiocatore
{
public:
    DaoGiocatore() = delete;

    // The season's players ordered by surname (byte order). Unreadable marks or photo give an empty
    // dictionary or no photo for that player only.
    static QList<Giocatore> getGiocatoriByIdStagione(int idStagione);

    // Player rows come from the squad editor, keyed "Id", "Nome", "Cognome", "Anno", "Ruolo",
    // "Telefono", "Attivo" and (insert only) "FotoStr"; other keys are ignored.

    // Inserts the player and, in the same transaction, an attendance row for every training and a
    // call-up row (not called up) for every match of the season from the start of firstDay on.
    // The new id, or -1 with nothing kept.
    // One player's photo, decoded; a null picture when he has none or it cannot be read.
    static QImage getFotoGiocatore(int idGiocatore);
    // Whether a photo text is stored for the player, without decoding it.
    static bool haFoto(int idGiocatore);
    static int insert_giocatore(int idStagione, const QVariantMap &row, const QDateTime &firstDay);
    // Names, year, role, telephone and active flag of the player "Id": 0, or -1.
    static int modifica_giocatore(const QVariantMap &row, Database *connection = nullptr);
    // The photo text of one player; the empty text removes the photo. 0, or -1.
    static int modifica_foto_giocatore(int idGiocatore, const QString &fotoStr);
    // Marks and free text of one player in one statement: 0, or -1.
    static int saveValutazione(int idGiocatore, const MyDict &valutazione, const QString &valutazioneFree);
    // Stores the goalkeepers' evaluation structure (portiere) or the other players' one and, in the same
    // transaction, moves the marks of every player it applies to (role "Portiere", or any other role; every
    // season) by the remap. Players without marks, or whose marks cannot be read, are left as they are;
    // with an identity remap only the structure is written. 0, or -1 with nothing changed.
    static int saveStrutturaValutazioni(bool portiere, const MyDict &structure, const MarksRemap &remap);
    // Deletes the player and takes it out of the assignment lists of the season's matches, in one
    // transaction: 0, or -1 rolled back. Attendance, call-up and test rows stay.
    static int elimina_giocatore(int idGiocatore, int idStagione, Database *connection = nullptr);

    // Drop the given players from the assignment lists of one match, or of every match of a season:
    // squad player ids, or outside players' call-up ids when outside is set. A list left without
    // entries is deleted. They run inside the caller's transaction on its connection and open none;
    // a database error reaches the caller.
    static void remove_giocatori_da_consegne_partita(const QList<int> &ids, int idPartita, Database &connection,
                                                     bool outside = false);
    // Both kinds at once, reading the match's assignments once: squad ids and outside call-up ids.
    static void remove_giocatori_da_consegne_partita(const QList<int> &squadIds, const QList<int> &outsideIds,
                                                     int idPartita, Database &connection);
    static void remove_giocatori_da_consegne_stagione(const QList<int> &ids, int idStagione, Database &connection,
                                                      bool outside = false);

    // The name of an outside player by call-up id; the empty text when no row has it.
    static QString getNomeConvEstById(const QString &idConvocato);
};

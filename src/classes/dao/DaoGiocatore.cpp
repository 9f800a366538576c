/*
 * Keeps the players of a season, along with their photos, marks and places in the match
 * assignments. Assignments hold their players as one text list, which SQL cannot prune by itself,
 * so rows are read whole, filtered in memory and written back or deleted. Most of the code that
 * changes a player catches exceptions, logs them and returns -1, while the reads and the
 * assignment helpers let them through, which lets a caller's transaction roll back. Photos are
 * fetched separately from the player list to keep that list light.
 */
#include "DaoGiocatore.h"

#include "App.h"
#include "Database.h"
#include "Statement.h"
#include "Symbols.h"
#include "Transaction.h"
#include "entity/PlayerIdList.h"
#include "utils/ImgUtility.h"
#include "utils/SerializationUtils.h"
#include "utils/StringUtility.h"

#include <QDebug>
#include <QSet>

#include <optional>

namespace {

// One row of consegna, with its player list still in the stored text form that PlayerIdList splits
// and joins.
struct AssignmentRow
{
    qint64 id;
    QString giocatori;
};

// Reads the rows first: rewriting while a SELECT is still stepping over the same table is avoided.
QList<AssignmentRow> readRows(Statement &st)
{
    QList<AssignmentRow> rows;
    while (st.step())
        rows.append({st.int64(0), st.text(1)});
    return rows;
}

// The outside flag goes into the text of the entry, so a squad player and an outside player with
// the same number are told apart.
QSet<QString> entries(const QList<int> &ids, bool outside)
{
    QSet<QString> out;
    for (int id : ids)
        out.insert(PlayerIdList::entry(id, outside));
    return out;
}

// Removes the dropped entries from each list and deletes an assignment left with nobody. Dropping
// 7 turns a list of 3, 7, 9 into 3, 9, and a list of 7 alone loses its row. Whole entries are
// compared, so dropping 1 leaves 11 in place.
void pruneRows(const QList<AssignmentRow> &rows, const QSet<QString> &dropped, Database &db)
{
    // Prepared at first use, since often no row needs a delete or an update, and then reused for
    // the rest.
    std::optional<Statement> del;
    std::optional<Statement> upd;
    for (const AssignmentRow &row : rows) {
        const QStringList entries = PlayerIdList::split(row.giocatori);
        QStringList kept;
        for (const QString &e : entries) {
            if (!dropped.contains(e))
                kept << e;
        }
        // Entries are only ever left out, so an equal count means an unchanged list and the row is
        // not written.
        if (kept.size() == entries.size())
            continue;
        const QString rest = PlayerIdList::join(kept);
        if (rest.isEmpty()) {
            if (!del)
                del.emplace(db.prepare(QStringLiteral("DELETE FROM consegna WHERE id = :id")));
            del->reset();
            del->bind(":id", row.id).exec();
        } else {
            if (!upd)
                upd.emplace(db.prepare(QStringLiteral("UPDATE consegna SET giocatori = :giocatori WHERE id = :id")));
            upd->reset();
            upd->bind(":giocatori", rest).bind(":id", row.id).exec();
        }
    }
}

// Marks that cannot be read make a player without marks, never a failed read.
MyDict readMarks(const QString &text)
{
    // A player without marks has empty text, which is answered here without calling the
    // deserializer.
    if (text.isEmpty())
        return MyDict();
    try {
        return MyDict::fromVariant(SerializationUtils::deserialize(text));
    } catch (const std::exception &) {
        return MyDict();
    }
}

// An empty year (typed nothing) is stored as 0; anything else as given.
QVariant yearOf(const QVariant &anno)
{
    if (!anno.isValid() || anno.isNull() || anno.toString().trimmed().isEmpty())
        return 0;
    return anno;
}

} // namespace

QList<Giocatore> DaoGiocatore::getGiocatoriByIdStagione(int idStagione)
{
    Statement st = App::getConnection().prepare(
        QStringLiteral("SELECT id_giocatore, nome, cognome, anno, ruolo, telefono, attivo, valutazione, "
                       "valutazione_free FROM giocatore WHERE id_stagione = :id_stagione ORDER BY cognome"));
    st.bind(":id_stagione", idStagione);
    QList<Giocatore> players;
    while (st.step()) {
        // Photos stay in the database, unread, until a screen asks for one (Giocatore::getFoto):
        // even asking whether a photo is there would read all of it.
        Giocatore g(st.integer(0), idStagione, st.text(1), st.text(2), st.integer(3), st.text(4), st.text(5),
                    st.integer(6), QImage(), readMarks(st.text(7)), st.text(8));
        // Set for all players, with or without a photo, because the query does not look; haFoto
        // gives the answer for a single player.
        g.setFotoInDatabase(true);
        players.append(g);
    }
    return players;
}

// Both NULL and empty text mean no photo; modifica_foto_giocatore stores the empty form. An
// unknown id gives false.
bool DaoGiocatore::haFoto(int idGiocatore)
{
    Statement st = App::getConnection().prepare(
        QStringLiteral("SELECT foto IS NOT NULL AND foto <> '' FROM giocatore WHERE id_giocatore = :id"));
    st.bind(":id", idGiocatore);
    return st.step() && st.integer(0) != 0;
}

// An unknown player gives a null QImage.
QImage DaoGiocatore::getFotoGiocatore(int idGiocatore)
{
    Statement st = App::getConnection().prepare(QStringLiteral("SELECT foto FROM giocatore WHERE id_giocatore = :id"));
    st.bind(":id", idGiocatore);
    return st.step() ? ImgUtility::StringToBmpData(st.text(0)) : QImage();
}

// Adds the player together with a row for each of the season's trainings and matches from firstDay
// on, so that a player who joins late appears in them. The new id is returned once all of it is
// committed; on any error nothing stays and the result is -1.
int DaoGiocatore::insert_giocatore(int idStagione, const QVariantMap &row, const QDateTime &firstDay)
{
    try {
        Database &db = App::getConnection();
        Transaction tx(db);
        Statement ins = db.prepare(
            QStringLiteral("INSERT INTO giocatore (id_stagione, nome, cognome, anno, ruolo, telefono, attivo, foto) "
                           "VALUES (:id_stagione, :nome, :cognome, :anno, :ruolo, :telefono, :attivo, :foto)"));
        ins.bind(":id_stagione", idStagione)
            .bind(":nome", StringUtility::up1st(row.value(QStringLiteral("Nome")).toString()))
            .bind(":cognome", StringUtility::up1st(row.value(QStringLiteral("Cognome")).toString()))
            .bind(":anno", yearOf(row.value(QStringLiteral("Anno"))))
            .bind(":ruolo", row.value(QStringLiteral("Ruolo")))
            .bind(":telefono", row.value(QStringLiteral("Telefono")))
            .bind(":attivo", row.value(QStringLiteral("Attivo"), 1))
            .bind(":foto", row.value(QStringLiteral("FotoStr")).toString())
            .exec();
        // Taken before the attendance and match rows are inserted, as those inserts change the
        // last id.
        const int idGiocatore = int(db.lastInsertId());
        // The time of day is dropped, so the limit is midnight and events earlier on that same day
        // are included: a training at 18:00 lies 0.75 above it. An invalid firstDay gives text
        // that julianday turns into NULL, and then no training or match is selected.
        const QString day = firstDay.toString(QStringLiteral("yyyy-MM-dd"));

        // The ids are collected first and the inner block ends the SELECT before the inserts
        // begin.
        QList<int> trainings;
        {
            Statement st =
                db.prepare(QStringLiteral("SELECT id_allenamento FROM allenamento WHERE id_stagione = :id_stagione "
                                          "AND quando >= julianday(:day) ORDER BY quando"));
            st.bind(":id_stagione", idStagione).bind(":day", day);
            while (st.step())
                trainings.append(st.integer(0));
        }
        // Same starting values as a newly created training gives its players: present, with the
        // default bib code.
        Statement presenza = db.prepare(
            QStringLiteral("INSERT INTO presenze_allenamento (id_allenamento, id_giocatore, presente, casacca) "
                           "VALUES (:id_allenamento, :id_giocatore, 1, :casacca)"));
        for (int idAllenamento : trainings) {
            presenza.reset();
            presenza.bind(":id_allenamento", idAllenamento)
                .bind(":id_giocatore", idGiocatore)
                .bind(":casacca", int(Symbols::DEFAULT))
                .exec();
        }

        QList<int> matches;
        {
            Statement st = db.prepare(QStringLiteral("SELECT id_partita FROM partita WHERE id_stagione = :id_stagione "
                                                     "AND quando >= julianday(:day) ORDER BY quando"));
            st.bind(":id_stagione", idStagione).bind(":day", day);
            while (st.step())
                matches.append(st.integer(0));
        }
        // In matches the player starts with number 0 and the MOTIVONC_X code in pos0_21.
        Statement convocato =
            db.prepare(QStringLiteral("INSERT INTO convocati (id_partita, id_giocatore, numero, pos0_21) "
                                      "VALUES (:id_partita, :id_giocatore, 0, :pos)"));
        for (int idPartita : matches) {
            convocato.reset();
            convocato.bind(":id_partita", idPartita)
                .bind(":id_giocatore", idGiocatore)
                .bind(":pos", int(Symbols::MOTIVONC_X))
                .exec();
        }
        tx.commit();
        return idGiocatore;
    } catch (const std::exception &e) {
        qDebug() << "insert_giocatore:" << e.what();
        return -1;
    }
}

// Photo and marks are not in this update, so saving the personal data cannot erase them; they have
// their own methods. A result of 0 means the statement ran, even if no row has the id.
int DaoGiocatore::modifica_giocatore(const QVariantMap &row, Database *connection)
{
    try {
        Statement st = App::getConnection(connection)
                           .prepare(QStringLiteral(
                               "UPDATE giocatore SET nome = :nome, cognome = :cognome, anno = :anno, ruolo = :ruolo, "
                               "telefono = :telefono, attivo = :attivo WHERE id_giocatore = :id"));
        st.bind(":nome", StringUtility::up1st(row.value(QStringLiteral("Nome")).toString()))
            .bind(":cognome", StringUtility::up1st(row.value(QStringLiteral("Cognome")).toString()))
            .bind(":anno", row.value(QStringLiteral("Anno")))
            .bind(":ruolo", row.value(QStringLiteral("Ruolo")))
            .bind(":telefono", row.value(QStringLiteral("Telefono")))
            .bind(":attivo", row.value(QStringLiteral("Attivo"), 1))
            .bind(":id", row.value(QStringLiteral("Id")))
            .exec();
        return 0;
    } catch (const std::exception &e) {
        qDebug() << "modifica_giocatore:" << e.what();
        return -1;
    }
}

int DaoGiocatore::modifica_foto_giocatore(int idGiocatore, const QString &fotoStr)
{
    try {
        Statement st =
            App::getConnection().prepare(QStringLiteral("UPDATE giocatore SET foto = :foto WHERE id_giocatore = :id"));
        // A null string clears the photo by storing empty text, the form haFoto reads as no photo.
        st.bind(":foto", fotoStr.isNull() ? QString(QLatin1String("")) : fotoStr).bind(":id", idGiocatore).exec();
        return 0;
    } catch (const std::exception &e) {
        qDebug() << "modifica_foto_giocatore:" << e.what();
        return -1;
    }
}

int DaoGiocatore::saveValutazione(int idGiocatore, const MyDict &valutazione, const QString &valutazioneFree)
{
    try {
        // Serializing inside the try block makes a failure there return -1 as well, before
        // anything is written. The whole set of marks is replaced, not merged with the old one.
        const QString marks = SerializationUtils::serialize(valutazione);
        Statement st = App::getConnection().prepare(
            QStringLiteral("UPDATE giocatore SET valutazione = :valutazione, valutazione_free = :free "
                           "WHERE id_giocatore = :id"));
        st.bind(":valutazione", marks)
            .bind(":free", valutazioneFree.isNull() ? QString(QLatin1String("")) : valutazioneFree)
            .bind(":id", idGiocatore)
            .exec();
        return 0;
    } catch (const std::exception &e) {
        qDebug() << "saveValutazione:" << e.what();
        return -1;
    }
}

// Saves a new structure of marks for goalkeepers or for the other players, then carries the marks
// already given over to it. A failure on the way returns -1 before the commit, so the remapped
// marks are not kept.
int DaoGiocatore::saveStrutturaValutazioni(bool portiere, const MyDict &structure, const MarksRemap &remap)
{
    try {
        Database &db = App::getConnection();
        Transaction tx(db);
        if (portiere)
            App::saveValutazioniPortiere(structure);
        else
            App::saveValutazioni(structure);
        // An identity remap leaves existing marks valid, so no player is read or rewritten.
        if (!remap.isIdentity()) {
            struct Marks
            {
                int id;
                MyDict marks;
            };
            QList<Marks> players;
            {
                // The role test yields 1 or 0 and is compared with the wanted kind, so one query
                // serves both groups. COALESCE puts a player with a NULL role among the
                // non-goalkeepers; without it the test would be NULL and those marks would be
                // skipped.
                Statement st = db.prepare(
                    QStringLiteral("SELECT id_giocatore, valutazione FROM giocatore WHERE valutazione <> '' AND "
                                   "(COALESCE(ruolo, '') = :portiere) = :kind"));
                st.bind(":portiere", Giocatore::PORTIERE).bind(":kind", portiere ? 1 : 0);
                while (st.step()) {
                    // Marks that cannot be read come back empty and are skipped, which leaves
                    // their stored text as it was instead of overwriting it with an empty set.
                    const MyDict marks = readMarks(st.text(1));
                    if (!marks.isEmpty())
                        players.append({st.integer(0), marks});
                }
            }
            Statement upd =
                db.prepare(QStringLiteral("UPDATE giocatore SET valutazione = :valutazione WHERE id_giocatore = :id"));
            // Updates start after the SELECT has ended, so the table is not changed while it is
            // being read.
            for (const Marks &p : std::as_const(players)) {
                upd.reset();
                upd.bind(":valutazione", SerializationUtils::serialize(remap.apply(p.marks))).bind(":id", p.id).exec();
            }
        }
        tx.commit();
        return 0;
    } catch (const std::exception &e) {
        qDebug() << "saveStrutturaValutazioni:" << e.what();
        return -1;
    }
}

int DaoGiocatore::elimina_giocatore(int idGiocatore, int idStagione, Database *connection)
{
    try {
        Database &db = App::getConnection(connection);
        Transaction tx(db);
        Statement st = db.prepare(QStringLiteral("DELETE FROM giocatore WHERE id_giocatore = :id"));
        st.bind(":id", idGiocatore).exec();
        // Runs on the same connection and so inside this transaction. It throws on failure, which
        // also undoes the player's deletion; otherwise assignments could go on naming a player who
        // is gone.
        remove_giocatori_da_consegne_stagione({idGiocatore}, idStagione, db);
        tx.commit();
        return 0;
    } catch (const std::exception &e) {
        qDebug() << "elimina_giocatore:" << e.what();
        return -1;
    }
}

// Opens no transaction of its own: several rows may be changed, so a caller that needs all or
// nothing must already have one open on this connection.
void DaoGiocatore::remove_giocatori_da_consegne_partita(const QList<int> &ids, int idPartita, Database &connection,
                                                        bool outside)
{
    Statement st =
        connection.prepare(QStringLiteral("SELECT id, giocatori FROM consegna WHERE id_partita = :id_partita"));
    st.bind(":id_partita", idPartita);
    pruneRows(readRows(st), entries(ids, outside), connection);
}

void DaoGiocatore::remove_giocatori_da_consegne_partita(const QList<int> &squadIds, const QList<int> &outsideIds,
                                                        int idPartita, Database &connection)
{
    // With nobody to drop, the match's assignments are not even read.
    if (squadIds.isEmpty() && outsideIds.isEmpty())
        return;
    Statement st =
        connection.prepare(QStringLiteral("SELECT id, giocatori FROM consegna WHERE id_partita = :id_partita"));
    st.bind(":id_partita", idPartita);
    // Both kinds are merged into one set, so an assignment that names squad and outside players is
    // rewritten once, and it is deleted if the two removals together empty it.
    pruneRows(readRows(st), entries(squadIds, false) | entries(outsideIds, true), connection);
}

// Assignments carry a match and not a season, so the season is reached through partita.
void DaoGiocatore::remove_giocatori_da_consegne_stagione(const QList<int> &ids, int idStagione, Database &connection,
                                                         bool outside)
{
    Statement st =
        connection.prepare(QStringLiteral("SELECT id, giocatori FROM consegna WHERE id_partita IN "
                                          "(SELECT id_partita FROM partita WHERE id_stagione = :id_stagione)"));
    st.bind(":id_stagione", idStagione);
    pruneRows(readRows(st), entries(ids, outside), connection);
}

QString DaoGiocatore::getNomeConvEstById(const QString &idConvocato)
{
    Statement st = App::getConnection().prepare(
        QStringLiteral("SELECT cognomenome FROM convocati_esterni WHERE id_convocato = :id"));
    st.bind(":id", idConvocato);
    QString name;
    int rows = 0;
    while (st.step()) {
        ++rows;
        name = st.text(0);
    }
    // A name is returned when exactly one row has the id; none or several give an empty, non-null
    // string.
    return rows == 1 ? name : QString(QLatin1String(""));
}

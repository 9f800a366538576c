/*
 * Reads and writes matches, their call-ups and their assignments with prepared statements on the
 * application's shared connection. Helpers that take a Database or a Statement open no transaction
 * and let a DbError out. The methods that combine several writes own the Transaction, commit as
 * the last step of their try block and turn a DbError into a log line. Saves that answer a Partita
 * write first and then read the match back by id, so the caller sees the stored values, the ids
 * given by the database and a freshly counted match number.
 */
#include "DaoPartita.h"

#include "App.h"
#include "Database.h"
#include "DbError.h"
#include "SqlDate.h"
#include "Statement.h"
#include "Symbols.h"
#include "Transaction.h"
#include "dao/DaoGiocatore.h"
#include "entity/Giocatore.h"
#include "entity/Stagione.h"
#include "utils/StringUtility.h"

#include <QDebug>
#include <QSet>

namespace {

// The columns of partita in the order rowToPartita reads them.
const char *const PartitaColumns = "id_partita, id_stagione, quando, luogo, collaboratore, squadra_casa, "
                                   "squadra_ospite, ritrovo_luogo, ritrovo_quando, miasquadra_visibile, "
                                   "avversario_visibile, gol_casa, gol_ospite, tipo, note, note_avversario, "
                                   "posizione_miasquadra, posizione_avversari, num_giocatori";

// Reads by position, so the indexes must follow PartitaColumns: 0 is id_partita, 18 is
// num_giocatori. A column inserted in the middle of that list shifts every index after it. The
// call-ups and the number are not columns of the row, so the caller supplies them.
Partita rowToPartita(const Statement &st, const std::optional<QList<Convocato>> &convocati, unsigned numero)
{
    // Goals and type are read at 64 bits and then narrowed to unsigned, so a value above the
    // signed 32-bit maximum, such as 3000000000, is kept.
    return Partita(st.integer(0), st.integer(1), st.dateTime(2), st.text(3), st.text(4), st.text(5), st.text(6),
                   st.text(7), st.dateTime(8), st.integer(9) != 0, st.integer(10) != 0, convocati, numero,
                   unsigned(st.int64(11)), unsigned(st.int64(12)), unsigned(st.int64(13)), st.text(14), st.text(15),
                   st.text(16), st.text(17), st.integer(18));
}

// Called from the catch blocks. The Transaction is declared inside the try, so it has already been
// destroyed without a commit when this line is logged.
void warn(const char *where, const DbError &e)
{
    qDebug() << where << "rolled back:" << e.what();
}

} // namespace

// Combines three reads: the match row, its call-ups and its number. An unknown id stops after the
// first one.
std::optional<Partita> DaoPartita::getPartitaById(int idPartita)
{
    Database &db = App::getConnection();
    Statement st =
        db.prepare(QStringLiteral("SELECT %1 FROM partita WHERE id_partita = :id").arg(QLatin1String(PartitaColumns)));
    st.bind(":id", idPartita);
    if (!st.step())
        return std::nullopt;
    // Index 1 is id_stagione in PartitaColumns. The number is counted within the season the row
    // itself names, so the caller need not know it.
    const int idStagione = st.integer(1);
    const QList<Convocato> convocati = getConvocatiPartita(idPartita, db);
    const int numero = getNumeroPartita(idStagione, idPartita);
    // The statement is still on the row stepped to above. It must not be stepped or reset before
    // this call reads the columns.
    return rowToPartita(st, convocati, unsigned(numero));
}

// Builds one list from two tables. The player id of a Convocato has two meanings: id_giocatore for
// a squad player, id_convocato for an outside one. The boolean after the position tells them
// apart, and the update and delete methods below rely on that.
QList<Convocato> DaoPartita::getConvocatiPartita(int idPartita, Database &db)
{
    QList<Convocato> result;
    // Inner join: the call-up of a deleted player is not read.
    Statement interni = db.prepare(QStringLiteral(
        "SELECT c.id_giocatore, g.cognome, g.nome, c.numero, c.pos0_21, c.minuti_giocati, c.gol, c.assist, "
        "c.gialli, c.rossi, c.voto FROM convocati c JOIN giocatore g ON g.id_giocatore = c.id_giocatore "
        "WHERE c.id_partita = :id ORDER BY g.cognome, g.nome, c.id_giocatore"));
    interni.bind(":id", idPartita);
    while (interni.step()) {
        // The squad query returns surname and name in two columns, the outside query one
        // ready-made name. From the shirt number on, the indexes here are therefore one higher
        // than in the second loop: the vote is column 10 here and 9 there.
        result.append(Convocato(idPartita, interni.integer(0),
                                StringUtility::getCognomeNomePunto(interni.text(1), interni.text(2)),
                                interni.integer(3), interni.integer(4), false, interni.integer(5), interni.integer(6),
                                interni.integer(7), interni.integer(8), interni.integer(9), interni.real(10)));
    }
    Statement esterni = db.prepare(
        QStringLiteral("SELECT id_convocato, cognomenome, numero, pos0_21, minuti_giocati, gol, assist, gialli, "
                       "rossi, voto FROM convocati_esterni WHERE id_partita = :id ORDER BY id_convocato"));
    esterni.bind(":id", idPartita);
    while (esterni.step()) {
        result.append(Convocato(idPartita, esterni.integer(0), esterni.text(1), esterni.integer(2), esterni.integer(3),
                                true, esterni.integer(4), esterni.integer(5), esterni.integer(6), esterni.integer(7),
                                esterni.integer(8), esterni.real(9)));
    }
    return result;
}

// With kick-offs on 3, 10 and 17 September, the match of the 17th has two earlier ones and gets 3,
// while -1 counts all three and gives 4, the number a next match would have. The comparison is
// strict, so two matches with the same kick-off share a number.
int DaoPartita::getNumeroPartita(int idStagione, int idPartita)
{
    Database &db = App::getConnection();
    if (idPartita == -1) {
        Statement st = db.prepare(QStringLiteral("SELECT COUNT(*) FROM partita WHERE id_stagione = :s"));
        st.bind(":s", idStagione);
        return st.step() ? st.integer(0) + 1 : 1;
    }
    // A match that names no row compares with NULL: nothing counts and the number is 1.
    Statement st = db.prepare(QStringLiteral("SELECT COUNT(*) FROM partita WHERE id_stagione = :s "
                                             "AND quando < (SELECT quando FROM partita WHERE id_partita = :p)"));
    st.bind(":s", idStagione).bind(":p", idPartita);
    return st.step() ? st.integer(0) + 1 : 1;
}

// The missing call-up list and the number 0 mark a match read for a list. Whoever needs either
// value loads the match with getPartitaById. Matches with the same kick-off are ordered by the
// higher id first.
QList<Partita> DaoPartita::getAllPartite(int idStagione)
{
    Statement st = App::getConnection().prepare(
        QStringLiteral("SELECT %1 FROM partita WHERE id_stagione = :s ORDER BY quando DESC, id_partita DESC")
            .arg(QLatin1String(PartitaColumns)));
    st.bind(":s", idStagione);
    QList<Partita> result;
    while (st.step())
        result.append(rowToPartita(st, std::nullopt, 0));
    return result;
}

// The key starts with the day, so the map does not iterate by date: "01122024" comes before
// "02012024".
QMap<QString, unsigned> DaoPartita::getDaysPartite(int idStagione)
{
    Statement st = App::getConnection().prepare(
        QStringLiteral("SELECT strftime('%d', quando) || strftime('%m', quando) || strftime('%Y', quando), tipo "
                       "FROM partita WHERE id_stagione = :s ORDER BY quando, id_partita"));
    st.bind(":s", idStagione);
    QMap<QString, unsigned> result;
    // insert replaces the value of an existing key, and rows arrive by ascending kick-off. Of two
    // matches on 5 October 2024, at 10:00 with type 1 and at 15:00 with type 2, "05102024" ends up
    // with 2.
    while (st.step())
        result.insert(st.text(0), unsigned(st.int64(1)));
    return result;
}

// Takes the earliest kick-off by sorting and keeping one row. A season without matches gives
// nullopt.
std::optional<QDateTime> DaoPartita::getDateFirstEvent(int idStagione)
{
    Statement st = App::getConnection().prepare(
        QStringLiteral("SELECT quando FROM partita WHERE id_stagione = :s ORDER BY quando ASC LIMIT 1"));
    st.bind(":s", idStagione);
    if (!st.step())
        return std::nullopt;
    return st.dateTime(0);
}

// Writes only what is known when a match is created. Goals, notes, visibility flags and team
// positions are left to the column defaults of the table.
qint64 DaoPartita::insertPartitaRow(int idStagione, const QDateTime &quando, const QString &luogo,
                                    const QString &collaboratore, const QString &squadraCasa,
                                    const QString &squadraOspite, const QString &ritrovoLuogo,
                                    const QDateTime &ritrovoQuando, unsigned tipo, int numGiocatori, Database &db)
{
    Statement st = db.prepare(QStringLiteral(
        "INSERT INTO partita (id_stagione, quando, luogo, collaboratore, squadra_casa, squadra_ospite, "
        "ritrovo_luogo, ritrovo_quando, tipo, num_giocatori) VALUES (:id_stagione, :quando, :luogo, "
        ":collaboratore, :squadra_casa, :squadra_ospite, :ritrovo_luogo, :ritrovo_quando, :tipo, :num_giocatori)"));
    st.bind(":id_stagione", idStagione)
        .bindDateTime(":quando", quando)
        .bind(":luogo", luogo)
        .bind(":collaboratore", collaboratore)
        .bind(":squadra_casa", squadraCasa)
        .bind(":squadra_ospite", squadraOspite)
        .bind(":ritrovo_luogo", ritrovoLuogo)
        .bindDateTime(":ritrovo_quando", ritrovoQuando)
        .bind(":tipo", tipo)
        .bind(":num_giocatori", numGiocatori);
    st.exec();
    // Must be read before any other insert on this connection, because the call-up rows added next
    // would change the last id.
    return db.lastInsertId();
}

std::optional<Partita> DaoPartita::insertPartita(const Stagione &stagione, const QDateTime &quando,
                                                 const QString &luogo, const QString &collaboratore,
                                                 const QString &squadraCasa, const QString &squadraOspite,
                                                 const QString &ritrovoLuogo, const QDateTime &ritrovoQuando,
                                                 unsigned tipo, int numGiocatori)
{
    // Declared outside the try because the read-back after the commit needs it.
    qint64 id = -1;
    try {
        Database &db = App::getConnection();
        Transaction tx(db);
        id = insertPartitaRow(stagione.getId(), quando, luogo, collaboratore, squadraCasa, squadraOspite, ritrovoLuogo,
                              ritrovoQuando, tipo, numGiocatori, db);
        // Runs in the same transaction as the match row, so a failing call-up row also takes back
        // the match.
        insertConvocatiInterni(int(id), stagione.getGiocatori(), db);
        tx.commit();
    } catch (const DbError &e) {
        warn("insertPartita", e);
        return std::nullopt;
    }
    // Outside the try and after the commit: a DbError raised here reaches the caller while the
    // match is already stored.
    return getPartitaById(int(id));
}

// Inactive players get no row and are not counted: three players with one inactive give two rows
// and the answer 2.
int DaoPartita::insertConvocatiInterni(int idPartita, const QList<Giocatore> &giocatori, Database &connection)
{
    if (giocatori.isEmpty())
        return 0;
    Statement st =
        connection.prepare(QStringLiteral("INSERT INTO convocati (id_partita, id_giocatore, numero, pos0_21) "
                                          "VALUES (:id_partita, :id_giocatore, 0, :pos)"));
    int inserted = 0;
    for (const Giocatore &g : giocatori) {
        if (!g.isAttivo())
            continue;
        // One statement serves the whole list, so it is reset before each new set of values is
        // bound.
        st.reset();
        // Every player starts with shirt number 0 and the position MOTIVONC_X, which stands for
        // not called up until the call-ups are saved.
        st.bind(":id_partita", idPartita).bind(":id_giocatore", g.getId()).bind(":pos", int(Symbols::MOTIVONC_X));
        st.exec();
        ++inserted;
    }
    return inserted;
}

// The id is left out, so the database assigns it. The new ids are not handed back; the caller
// finds them by reading the match again. Only number, name and position of each player are
// written.
int DaoPartita::insertConvocatiEsterni(int idPartita, const QList<Convocato> &convocati, Database &connection)
{
    if (convocati.isEmpty())
        return 0;
    Statement st =
        connection.prepare(QStringLiteral("INSERT INTO convocati_esterni (id_partita, numero, cognomenome, pos0_21) "
                                          "VALUES (:id_partita, :numero, :cognomenome, :pos)"));
    int inserted = 0;
    for (const Convocato &c : convocati) {
        st.reset();
        st.bind(":id_partita", idPartita)
            .bind(":numero", c.getNumero())
            .bind(":cognomenome", c.getCognomeNome())
            .bind(":pos", c.getPos0_21());
        st.exec();
        ++inserted;
    }
    return inserted;
}

// Overwrites every column of the row except its id and season, so the Partita passed in must carry
// all current values and not just the changed ones. An id without a row updates nothing and raises
// no error.
void DaoPartita::modificaPartitaRow2(const Partita &p, Database &db)
{
    Statement st = db.prepare(QStringLiteral(
        "UPDATE partita SET quando = :quando, luogo = :luogo, collaboratore = :collaboratore, "
        "squadra_casa = :squadra_casa, squadra_ospite = :squadra_ospite, ritrovo_luogo = :ritrovo_luogo, "
        "ritrovo_quando = :ritrovo_quando, miasquadra_visibile = :mv, avversario_visibile = :av, "
        "gol_casa = :gol_casa, gol_ospite = :gol_ospite, tipo = :tipo, note = :note, "
        "note_avversario = :note_avversario, posizione_miasquadra = :pm, posizione_avversari = :pa, "
        "num_giocatori = :num_giocatori WHERE id_partita = :id"));
    st.bindDateTime(":quando", SqlDate::toMinute(p.getQuando()))
        .bind(":luogo", p.getLuogo())
        .bind(":collaboratore", p.getCollaboratore())
        .bind(":squadra_casa", p.getSquadraCasa())
        .bind(":squadra_ospite", p.getSquadraOspite())
        .bind(":ritrovo_luogo", p.getRitrovoLuogo())
        .bindDateTime(":ritrovo_quando", SqlDate::toMinute(p.getRitrovoQuando()))
        .bind(":mv", p.isMiasquadraVisibile() ? 1 : 0)
        .bind(":av", p.isAvversarioVisibile() ? 1 : 0)
        .bind(":gol_casa", p.getGolCasa())
        .bind(":gol_ospite", p.getGolOspite())
        .bind(":tipo", p.getTipo())
        .bind(":note", p.getNote())
        .bind(":note_avversario", p.getNoteAvversario())
        .bind(":pm", p.getPosizioneMiasquadra())
        .bind(":pa", p.getPosizioneAvversari())
        .bind(":num_giocatori", p.getNumGiocatori())
        .bind(":id", p.getId_Partita());
    st.exec();
}

// A single statement needs no transaction of its own. If the id names no row, the update changes
// nothing and the read-back gives nullopt.
std::optional<Partita> DaoPartita::modificaPartita(const Partita &partita)
{
    modificaPartitaRow2(partita, App::getConnection());
    return getPartitaById(partita.getId_Partita());
}

namespace {
// The figures of a called-up player's match, the same columns in both tables of the called-up.
const QString FigureColumns =
    QStringLiteral("numero = :numero, pos0_21 = :pos, minuti_giocati = :minuti, gol = :gol, assist = :assist, "
                   "gialli = :gialli, rossi = :rossi, voto = :voto");

// Binds the placeholders named in FigureColumns, so a figure added there must be bound here too.
// Returns the statement so that each caller can chain the values of its own WHERE clause.
Statement &bindFigures(const Convocato &c, Statement &st)
{
    return st.bind(":numero", c.getNumero())
        .bind(":pos", c.getPos0_21())
        .bind(":minuti", c.getMinutiGiocati())
        .bind(":gol", c.getGol())
        .bind(":assist", c.getAssist())
        .bind(":gialli", c.getGialli())
        .bind(":rossi", c.getRossi())
        .bind(":voto", c.getVoto());
}
} // namespace

// Needs both ids in the WHERE clause, because a squad player has a row in each match he was
// entered for.
Statement DaoPartita::prepareConvocatoInterno(Database &db)
{
    return db.prepare(QStringLiteral("UPDATE convocati SET ") + FigureColumns +
                      QStringLiteral(" WHERE id_partita = :id_partita AND id_giocatore = :id_giocatore"));
}

// The match id comes from the Convocato itself, so it must belong to the match being saved.
// Without a matching row nothing is written.
void DaoPartita::modificaConvocatoInterno(const Convocato &c, Statement &st)
{
    st.reset();
    bindFigures(c, st).bind(":id_partita", c.getId_Partita()).bind(":id_giocatore", c.getId_Giocatore());
    st.exec();
}

// The call-up id alone finds the row. The name is updated as well, since an outside player's name
// is kept in this row, while squad names are read from giocatore.
Statement DaoPartita::prepareConvocatoEsterno(Database &db)
{
    return db.prepare(QStringLiteral("UPDATE convocati_esterni SET cognomenome = :cognomenome, ") + FigureColumns +
                      QStringLiteral(" WHERE id_convocato = :id"));
}

// getId_Giocatore holds the id_convocato for an outside player.
void DaoPartita::modificaConvocatoEsterno(const Convocato &c, Statement &st)
{
    st.reset();
    bindFigures(c, st).bind(":cognomenome", c.getCognomeNome()).bind(":id", c.getId_Giocatore());
    st.exec();
}

// Expects call-up ids, not squad ids. It leaves the assignments alone; modificaConvocati prunes
// them afterwards.
void DaoPartita::eliminaConvocatiEsterni(const QList<int> &ids, Database &db)
{
    Statement st = db.prepare(QStringLiteral("DELETE FROM convocati_esterni WHERE id_convocato = :id"));
    for (int id : ids) {
        st.reset();
        st.bind(":id", id);
        st.exec();
    }
}

// Sorts the new list into squad players, updated at once, new outside players and kept outside
// players. With stored outside ids 7 and 8 and a new list holding 8 and -1, the -1 is inserted, 8
// is updated and 7 is deleted. If 8 is no starter, both 7 and 8 then leave the assignments.
std::optional<Partita> DaoPartita::modificaConvocati(const Partita &partita, const QList<Convocato> &convocati)
{
    const int idPartita = partita.getId_Partita();
    // Taken from the match being saved, so a changed number of players already decides here who
    // counts as a starter.
    const int n = partita.getNumGiocatori();
    try {
        Database &db = App::getConnection();
        Transaction tx(db);
        modificaPartitaRow2(partita, db);

        // Every statement is prepared once for the whole list, and the assignments are read and
        // pruned once at the end: pruning only drops entries, so its order does not matter.
        QList<Convocato> nuovi;
        QList<Convocato> tenuti;
        QList<int> fuoriSquadra;
        QList<int> fuoriEsterni;
        // Prepared at the first squad player, so a list without any prepares nothing.
        std::optional<Statement> interno;
        for (const Convocato &c : convocati) {
            if (!c.isEsterno()) {
                if (!interno)
                    interno.emplace(prepareConvocatoInterno(db));
                modificaConvocatoInterno(c, *interno);
                if (!c.isTitolare(n))
                    fuoriSquadra.append(c.getId_Giocatore());
            } else if (c.getId_Giocatore() == -1) {
                // Not checked for starter status: without an id yet, no assignment can refer to
                // this player.
                nuovi.append(c);
            } else {
                tenuti.append(c);
            }
        }
        if (!nuovi.isEmpty())
            insertConvocatiEsterni(idPartita, nuovi, db);

        // Holds the ids that survive. Every outside player of the old list whose id is not in it
        // has been uncalled.
        QSet<int> idTenuti;
        for (const Convocato &k : tenuti)
            idTenuti.insert(k.getId_Giocatore());
        QList<int> eliminati;
        for (const Convocato *old : partita.getConvocatiEsterni()) {
            if (!idTenuti.contains(old->getId_Giocatore()))
                eliminati.append(old->getId_Giocatore());
        }
        if (!eliminati.isEmpty()) {
            eliminaConvocatiEsterni(eliminati, db);
            fuoriEsterni.append(eliminati);
        }

        if (!tenuti.isEmpty()) {
            Statement esterno = prepareConvocatoEsterno(db);
            for (const Convocato &k : tenuti) {
                modificaConvocatoEsterno(k, esterno);
                if (!k.isTitolare(n))
                    fuoriEsterni.append(k.getId_Giocatore());
            }
        }
        // The two id lists stay separate because they come from different tables: squad player 5
        // and outside call-up 5 are different people. Being before the commit, a failure here also
        // undoes the match row and the call-ups.
        DaoGiocatore::remove_giocatori_da_consegne_partita(fuoriSquadra, fuoriEsterni, idPartita, db);
        tx.commit();
    } catch (const DbError &e) {
        warn("modificaConvocati", e);
        return std::nullopt;
    }
    // Reading back gives the new outside players their real ids in place of -1, which the next
    // save needs to recognise them as kept.
    return getPartitaById(idPartita);
}

// The caller gets no result, so it must read the match again to know whether it is gone.
void DaoPartita::eliminaPartitaById(int idPartita)
{
    try {
        Database &db = App::getConnection();
        Transaction tx(db);
        // The match row goes last, so no step leaves rows pointing to a match already deleted.
        // Table names cannot be bound as parameters, hence the fixed list put into the text.
        for (const char *table : {"convocati", "convocati_esterni", "consegna", "partita"}) {
            Statement st =
                db.prepare(QStringLiteral("DELETE FROM %1 WHERE id_partita = :id").arg(QLatin1String(table)));
            st.bind(":id", idPartita);
            st.exec();
        }
        tx.commit();
    } catch (const DbError &e) {
        warn("eliminaPartitaById", e);
    }
}

// The player list of each assignment is passed on as the stored text. The id settles the order of
// assignments equal in type and name.
QList<Consegna> DaoPartita::getConsegnePartita(int idPartita)
{
    Statement st = App::getConnection().prepare(
        QStringLiteral("SELECT id, nome_consegna, giocatori, tipo FROM consegna WHERE id_partita = :id "
                       "ORDER BY tipo DESC, nome_consegna ASC, id ASC"));
    st.bind(":id", idPartita);
    QList<Consegna> result;
    while (st.step())
        result.append(Consegna(st.integer(0), idPartita, st.text(1), st.text(2), unsigned(st.int64(3))));
    return result;
}

// EXISTS skips matches without assignments, so a returned list comes from a match that has some.
// The other match may also be later than the given one, since only its id is excluded. The entries
// carry the id of the match they were found in.
std::optional<QList<Consegna>> DaoPartita::getConsegneLastPartita(int idPartita, int idStagione)
{
    Statement st = App::getConnection().prepare(
        QStringLiteral("SELECT p.id_partita FROM partita p WHERE p.id_stagione = :s AND p.id_partita <> :p "
                       "AND EXISTS (SELECT 1 FROM consegna c WHERE c.id_partita = p.id_partita) "
                       "ORDER BY p.quando DESC, p.id_partita DESC LIMIT 1"));
    st.bind(":s", idStagione).bind(":p", idPartita);
    if (!st.step())
        return std::nullopt;
    return getConsegnePartita(st.integer(0));
}

void DaoPartita::deleteConsegnePartita(int idPartita, Database &db)
{
    Statement st = db.prepare(QStringLiteral("DELETE FROM consegna WHERE id_partita = :id"));
    st.bind(":id", idPartita);
    st.exec();
}

// Stores the rows under the idPartita argument and ignores the match id and row id inside each
// Consegna. Assignments taken from getConsegneLastPartita can therefore be stored for another
// match as they are, with new row ids.
void DaoPartita::insertConsegneRows(int idPartita, const QList<Consegna> &consegne, Database &db)
{
    if (consegne.isEmpty())
        return;
    Statement st = db.prepare(QStringLiteral("INSERT INTO consegna (id_partita, nome_consegna, giocatori, tipo) "
                                             "VALUES (:id_partita, :nome, :giocatori, :tipo)"));
    for (const Consegna &c : consegne) {
        st.reset();
        st.bind(":id_partita", idPartita)
            .bind(":nome", c.getNome())
            .bind(":giocatori", c.getGiocatori())
            .bind(":tipo", c.getTipo());
        st.exec();
    }
}

// The list passed in becomes the full set: with three rows stored and two passed, two remain, and
// an empty list leaves none.
std::optional<Partita> DaoPartita::modificaConsegne(int idPartita, const QList<Consegna> &consegne)
{
    try {
        Database &db = App::getConnection();
        Transaction tx(db);
        // Must come before the insert, since it deletes by match and would remove the new rows
        // too.
        deleteConsegnePartita(idPartita, db);
        insertConsegneRows(idPartita, consegne, db);
        tx.commit();
    } catch (const DbError &e) {
        // The caller shows its error text: the assignments it holds were not stored.
        warn("modificaConsegne", e);
        return std::nullopt;
    }
    // The Partita read back carries the call-ups but not the assignments; getConsegnePartita reads
    // those.
    return getPartitaById(idPartita);
}

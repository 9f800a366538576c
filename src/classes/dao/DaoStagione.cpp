/*
 * Reads, creates and deletes season rows in the table stagione over the application's shared
 * connection. The three readers share one SELECT list and one row converter; the two that return a
 * single season load its players in a second step, once their own statement is gone. The two
 * writers wrap their work in a transaction, catch standard exceptions themselves and log them,
 * whereas the readers let errors pass to the caller.
 */
#include "DaoStagione.h"

#include "App.h"
#include "Database.h"
#include "Statement.h"
#include "Transaction.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoTest.h"

#include <QDebug>

namespace {

// fromRow reads these columns by position, so a change in their order needs the same change there.
const QString Columns = QStringLiteral("SELECT id, anno, id_categoria, nome_categoria, societa, livello FROM stagione");

// These subqueries share the parameter name :id, so one bind of the season id serves a statement
// that joins two of them with OR.
const QString Trainings = QStringLiteral("(SELECT id_allenamento FROM allenamento WHERE id_stagione = :id)");
const QString Matches = QStringLiteral("(SELECT id_partita FROM partita WHERE id_stagione = :id)");
const QString Players = QStringLiteral("(SELECT id_giocatore FROM giocatore WHERE id_stagione = :id)");

// The subqueries look up the season's trainings, matches and players, so these statements find
// their rows only while those three tables still hold them. The list is built from the constants
// above, which must stay defined before it.
const QStringList SeasonDependents = {
    QStringLiteral("DELETE FROM presenze_allenamento WHERE id_allenamento IN ") + Trainings +
        QStringLiteral(" OR id_giocatore IN ") + Players,
    QStringLiteral("DELETE FROM allegato_allenamento WHERE id_allenamento IN ") + Trainings,
    QStringLiteral("DELETE FROM convocati WHERE id_partita IN ") + Matches + QStringLiteral(" OR id_giocatore IN ") +
        Players,
    QStringLiteral("DELETE FROM convocati_esterni WHERE id_partita IN ") + Matches,
    QStringLiteral("DELETE FROM consegna WHERE id_partita IN ") + Matches,
    QStringLiteral("DELETE FROM voto_test WHERE id_giocatore IN ") + Players,
};

Stagione fromRow(const Statement &st)
{
    return Stagione(st.integer(0), st.integer(1), unsigned(st.int64(2)), st.text(3), st.text(4), st.integer(5));
}

} // namespace

std::optional<Stagione> DaoStagione::getStagioneById(int id)
{
    std::optional<Stagione> season;
    {
        Statement st = App::getConnection().prepare(Columns + QStringLiteral(" WHERE id = :id"));
        st.bind(":id", id);
        if (st.step())
            season = fromRow(st);
    }
    // The inner block has already destroyed the statement, so the season's read is closed before
    // its players are loaded.
    if (season)
        season->reload_giocatori();
    return season;
}

QList<Stagione> DaoStagione::getAllStagioni()
{
    Statement st = App::getConnection().prepare(Columns + QStringLiteral(" ORDER BY anno DESC"));
    QList<Stagione> seasons;
    while (st.step())
        seasons.append(fromRow(st));
    return seasons;
}

std::optional<Stagione> DaoStagione::getLast()
{
    std::optional<Stagione> season;
    {
        // The second sort key settles which season wins when two share the same year.
        Statement st = App::getConnection().prepare(Columns + QStringLiteral(" ORDER BY anno DESC, id DESC LIMIT 1"));
        if (st.step())
            season = fromRow(st);
    }
    if (season)
        season->reload_giocatori();
    return season;
}

std::optional<Stagione> DaoStagione::insertStagione(unsigned idCategoria, const QString &nomeCategoria, int anno,
                                                    const QString &societa, int livello)
{
    try {
        Database &db = App::getConnection();
        Transaction tx(db);
        Statement st =
            db.prepare(QStringLiteral("INSERT INTO stagione (anno, id_categoria, nome_categoria, societa, livello) "
                                      "VALUES (:anno, :id_categoria, :nome_categoria, :societa, :livello)"));
        // A null category name is replaced by an empty, non-null text for the row, while the
        // returned Stagione gets the name as it was passed.
        st.bind(":anno", anno)
            .bind(":id_categoria", idCategoria)
            .bind(":nome_categoria", nomeCategoria.isNull() ? QString(QLatin1String("")) : nomeCategoria)
            .bind(":societa", societa)
            .bind(":livello", livello)
            .exec();
        // Taken right after the insert, because the value belongs to the connection's latest one.
        const int id = int(db.lastInsertId());
        tx.commit();
        return Stagione(id, anno, idCategoria, nomeCategoria, societa, livello, QList<Giocatore>());
    } catch (const std::exception &e) {
        qDebug() << "insertStagione:" << e.what();
        return std::nullopt;
    }
}

void DaoStagione::eliminaStagioneById(int id)
{
    try {
        Database &db = App::getConnection();
        Transaction tx(db);
        // The schema declares these rows to go with their training, match or player, but the
        // connection does not enforce foreign keys (deleting one player keeps his rows on purpose),
        // so the season's deletion takes them itself, before the rows they hang from.
        for (const QString &sql : SeasonDependents)
            db.prepare(sql).bind(":id", id).exec();
        db.prepare(QStringLiteral("DELETE FROM stagione WHERE id = :id")).bind(":id", id).exec();
        // A table name cannot be a bound parameter, so it is joined into the text from this fixed
        // list.
        for (const char *table : {"giocatore", "partita", "allenamento"}) {
            db.prepare(QStringLiteral("DELETE FROM ") + QLatin1String(table) +
                       QStringLiteral(" WHERE id_stagione = :id"))
                .bind(":id", id)
                .exec();
        }
        // Receives the same connection, so the test record goes within this transaction, before
        // the commit.
        DaoTest::delete_test_by_id_stagione(id, db);
        tx.commit();
    } catch (const std::exception &e) {
        // The error ends here: the caller gets no sign that the season is still there.
        qDebug() << "eliminaStagioneById:" << e.what();
    }
}

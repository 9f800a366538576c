#include "DaoGiocatore.h"

#include "App.h"
#include "Database.h"
#include "Statement.h"
#include "entity/PlayerIdList.h"

#include <QSet>

namespace {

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

void pruneRows(const QList<AssignmentRow> &rows, const QList<int> &ids, Database &db, bool outside)
{
    QSet<QString> dropped;
    for (int id : ids)
        dropped.insert(PlayerIdList::entry(id, outside));
    for (const AssignmentRow &row : rows) {
        const QStringList entries = PlayerIdList::split(row.giocatori);
        QStringList kept;
        for (const QString &e : entries) {
            if (!dropped.contains(e))
                kept << e;
        }
        if (kept.size() == entries.size())
            continue;
        const QString rest = PlayerIdList::join(kept);
        if (rest.isEmpty()) {
            Statement del = db.prepare(QStringLiteral("DELETE FROM consegna WHERE id = :id"));
            del.bind(":id", row.id).exec();
        } else {
            Statement upd = db.prepare(QStringLiteral("UPDATE consegna SET giocatori = :giocatori WHERE id = :id"));
            upd.bind(":giocatori", rest).bind(":id", row.id).exec();
        }
    }
}

} // namespace

void DaoGiocatore::remove_giocatori_da_consegne_partita(const QList<int> &ids, int idPartita, Database &connection,
                                                        bool outside)
{
    Statement st =
        connection.prepare(QStringLiteral("SELECT id, giocatori FROM consegna WHERE id_partita = :id_partita"));
    st.bind(":id_partita", idPartita);
    pruneRows(readRows(st), ids, connection, outside);
}

void DaoGiocatore::remove_giocatori_da_consegne_stagione(const QList<int> &ids, int idStagione, Database &connection,
                                                         bool outside)
{
    Statement st =
        connection.prepare(QStringLiteral("SELECT id, giocatori FROM consegna WHERE id_partita IN "
                                          "(SELECT id_partita FROM partita WHERE id_stagione = :id_stagione)"));
    st.bind(":id_stagione", idStagione);
    pruneRows(readRows(st), ids, connection, outside);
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
    return rows == 1 ? name : QString(QLatin1String(""));
}

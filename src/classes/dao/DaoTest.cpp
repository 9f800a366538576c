/*
 * Stores and loads the season's test record, its sessions and the players' measures on the
 * application's connection. A measure row packs four texts into one string: fieldsOf splits it for
 * every reader, joinFields builds it for save_voti, and a code's position in Test::PROVE picks the
 * field. Reading a season goes through getTestByIdStagione, which creates a missing record and
 * fills in the sessions with getSessioni. The set-up updates, creaTest, eliminaSessioneById and
 * save_voti catch exceptions and report failure in their result; the other database methods let
 * them through to the caller.
 */
#include "DaoTest.h"

#include "App.h"
#include "Database.h"
#include "DbError.h"
#include "Statement.h"
#include "Transaction.h"

#include <QDebug>

#include <functional>

namespace {

const QChar FieldSeparator = QLatin1Char('_');
// Number of fields in a stored measure text. The arrays of four counts in save_voti are sized
// separately, so the two must change together.
constexpr int Prove = 4;

// The four fields of a stored measure text; a text with fewer separators is padded with empty fields.
QStringList fieldsOf(const QString &voto)
{
    // Empty parts are kept, so each field stays in its place: "7.1__3" splits into "7.1", "" and
    // "3", and the loop appends one empty field. Extra separators give more than four fields,
    // which callers cut off or never look at.
    QStringList fields = voto.split(FieldSeparator);
    while (fields.size() < Prove)
        fields.append(QString());
    return fields;
}

bool allEmpty(const QStringList &fields)
{
    // value() gives an empty string past the end, so a list shorter than four can be tested too.
    for (int i = 0; i < Prove; ++i) {
        if (!fields.value(i).isEmpty())
            return false;
    }
    return true;
}

// Reverse of fieldsOf. Empty fields still get their separators, so a lone second measure of 12 is
// stored as "_12__".
QString joinFields(const QStringList &fields)
{
    return fields.mid(0, Prove).join(FieldSeparator);
}

// Turns any standard exception, including one from getting the connection, into -1 after logging
// it under the caller's name. A result of 0 means that nothing was thrown; the number of rows
// changed is not looked at.
int runUpdate(const char *where, const std::function<void(Database &)> &update)
{
    try {
        update(App::getConnection());
        return 0;
    } catch (const std::exception &e) {
        qDebug() << where << e.what();
        return -1;
    }
}

} // namespace

std::optional<Test> DaoTest::getTestByIdStagione(int idStagione)
{
    // Kept as a lambda because it runs twice: once to look for the record and again after creaTest
    // has inserted it.
    const auto read = [idStagione]() -> std::optional<Test> {
        // Should a season have several records, the lowest id is picked, so repeated calls agree
        // on the same one.
        Statement st = App::getConnection().prepare(
            QStringLiteral("SELECT id_test, vel_lungh, vel_min, vel_max, rv_lungh, rv_ripet, rv_min, rv_max, "
                           "pa_time, pa_min, pa_max, for_steps, for_min, for_max FROM test "
                           "WHERE id_stagione = :id_stagione ORDER BY id_test LIMIT 1"));
        st.bind(":id_stagione", idStagione);
        if (!st.step())
            return std::nullopt;
        // The column numbers below follow the SELECT list, and the arguments follow the Test
        // constructor; a column added to one has to be added to the others at the same position.
        const int idTest = st.integer(0);
        return Test(idTest, idStagione, st.integer(1), st.real(2), st.real(3), st.real(4), st.integer(5), st.real(6),
                    st.real(7), st.integer(8), st.integer(9), st.integer(10), st.integer(11), st.real(12), st.real(13),
                    getSessioni(idTest));
    };
    if (auto test = read())
        return test;
    if (creaTest(idStagione) < 0)
        return std::nullopt;
    // Reading back gives the caller the new id and the values as stored, not a copy of the
    // defaults.
    return read();
}

int DaoTest::creaTest(int idStagione)
{
    try {
        Database &db = App::getConnection();
        Statement st = db.prepare(QStringLiteral(
            "INSERT INTO test (id_stagione, vel_lungh, vel_min, vel_max, rv_lungh, rv_ripet, rv_min, rv_max, "
            "pa_time, pa_min, pa_max, for_steps, for_min, for_max) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // The defaults come from a default-constructed Test, so they are not repeated in the SQL.
        // The bind numbers follow the column list, from 1 for the season to 14 for for_max.
        const Test defaults;
        st.bind(1, idStagione)
            .bind(2, defaults.get_vel_lungh())
            .bind(3, defaults.get_vel_min())
            .bind(4, defaults.get_vel_max())
            .bind(5, defaults.get_rv_lungh())
            .bind(6, defaults.get_rv_ripet())
            .bind(7, defaults.get_rv_min())
            .bind(8, defaults.get_rv_max())
            .bind(9, defaults.get_pa_time())
            .bind(10, defaults.get_pa_min())
            .bind(11, defaults.get_pa_max())
            .bind(12, defaults.get_for_steps())
            .bind(13, defaults.get_for_min())
            .bind(14, defaults.get_for_max())
            .exec();
        // Must directly follow the insert on the same connection, since another insert would
        // replace this id.
        return int(db.lastInsertId());
    } catch (const std::exception &e) {
        qDebug() << "creaTest:" << e.what();
        return -1;
    }
}

// The row is found by season, not by record id. An UPDATE creates nothing, so the record must
// already exist; getTestByIdStagione sees to that on first access.
int DaoTest::updateTestVel(int idStagione, int lungh, double min, double max)
{
    return runUpdate("updateTestVel:", [&](Database &db) {
        Statement st =
            db.prepare(QStringLiteral("UPDATE test SET vel_lungh = ?, vel_min = ?, vel_max = ? WHERE id_stagione = ?"));
        st.bind(1, lungh).bind(2, min).bind(3, max).bind(4, idStagione).exec();
    });
}

int DaoTest::updateTestRV(int idStagione, double lungh, int ripet, double min, double max)
{
    return runUpdate("updateTestRV:", [&](Database &db) {
        Statement st = db.prepare(
            QStringLiteral("UPDATE test SET rv_lungh = ?, rv_ripet = ?, rv_min = ?, rv_max = ? WHERE id_stagione = ?"));
        st.bind(1, lungh).bind(2, ripet).bind(3, min).bind(4, max).bind(5, idStagione).exec();
    });
}

int DaoTest::updateTestPA(int idStagione, int time, int min, int max)
{
    return runUpdate("updateTestPA:", [&](Database &db) {
        Statement st =
            db.prepare(QStringLiteral("UPDATE test SET pa_time = ?, pa_min = ?, pa_max = ? WHERE id_stagione = ?"));
        st.bind(1, time).bind(2, min).bind(3, max).bind(4, idStagione).exec();
    });
}

int DaoTest::updateTestFor(int idStagione, int steps, double min, double max)
{
    return runUpdate("updateTestFor:", [&](Database &db) {
        Statement st =
            db.prepare(QStringLiteral("UPDATE test SET for_steps = ?, for_min = ?, for_max = ? WHERE id_stagione = ?"));
        st.bind(1, steps).bind(2, min).bind(3, max).bind(4, idStagione).exec();
    });
}

QList<Test::Sessione> DaoTest::getSessioni(int idTest)
{
    Database &db = App::getConnection();
    QList<Test::Sessione> sessioni;
    // Session id to position in the list, so that the second query can add its counts to the right
    // session. Sessions are only appended, so the positions stay valid.
    QMap<int, qsizetype> index;
    {
        Statement st = db.prepare(
            QStringLiteral("SELECT id_sessione, name FROM sessione_test WHERE id_test = ? ORDER BY id_sessione"));
        st.bind(1, idTest);
        while (st.step()) {
            Test::Sessione s;
            s.id = st.integer(0);
            s.nome = st.text(1);
            index.insert(s.id, sessioni.size());
            sessioni.append(s);
        }
    }
    // One pass over the measures of all the record's sessions, instead of one query per session.
    Statement st = db.prepare(QStringLiteral("SELECT v.id_sessione, v.voto FROM voto_test v JOIN sessione_test s "
                                             "ON s.id_sessione = v.id_sessione WHERE s.id_test = ?"));
    st.bind(1, idTest);
    while (st.step()) {
        const auto it = index.constFind(st.integer(0));
        if (it == index.constEnd())
            continue;
        const QStringList fields = fieldsOf(st.text(1));
        for (int i = 0; i < Prove; ++i) {
            // A player counts once for each filled field: "7.1__3" adds one to the first and third
            // counts and leaves the others alone.
            if (!fields.at(i).isEmpty())
                ++sessioni[*it].conteggi[i];
        }
    }
    return sessioni;
}

// Gives the id of the new session. A failure is thrown to the caller, not turned into -1 as in
// creaTest.
int DaoTest::add_sessione(int idTest, const QString &name)
{
    Database &db = App::getConnection();
    Statement st = db.prepare(QStringLiteral("INSERT INTO sessione_test (id_test, name) VALUES (?, ?)"));
    st.bind(1, idTest).bind(2, name).exec();
    return int(db.lastInsertId());
}

void DaoTest::rinomina_sessione(int idSessione, const QString &name)
{
    Statement st =
        App::getConnection().prepare(QStringLiteral("UPDATE sessione_test SET name = ? WHERE id_sessione = ?"));
    st.bind(1, name).bind(2, idSessione).exec();
}

int DaoTest::eliminaSessioneById(int idSessione)
{
    try {
        Database &db = App::getConnection();
        Transaction tx(db);
        // Measures go before the session they refer to. If either delete throws, commit is not
        // reached and the transaction is given up.
        db.prepare(QStringLiteral("DELETE FROM voto_test WHERE id_sessione = ?")).bind(1, idSessione).exec();
        db.prepare(QStringLiteral("DELETE FROM sessione_test WHERE id_sessione = ?")).bind(1, idSessione).exec();
        tx.commit();
        return 0;
    } catch (const std::exception &e) {
        qDebug() << "eliminaSessioneById:" << e.what();
        return -1;
    }
}

MyDict DaoTest::getVotiSessione(int idSessione, const QString &codice)
{
    // Here -1 can mean that no code was asked for or that the code is unknown. The check below
    // returns an empty result for an unknown code, so from then on a negative index means all four
    // fields.
    const int index = codice.isEmpty() ? -1 : get_voto_index(codice);
    MyDict result;
    if (!codice.isEmpty() && index < 0)
        return result;
    Statement st =
        App::getConnection().prepare(QStringLiteral("SELECT id_giocatore, voto FROM voto_test WHERE id_sessione = ?"));
    st.bind(1, idSessione);
    while (st.step()) {
        const QStringList fields = fieldsOf(st.text(1));
        if (allEmpty(fields))
            continue;
        if (index < 0)
            result.set(st.integer(0), fields.mid(0, Prove));
        else if (!fields.at(index).isEmpty())
            result.set(st.integer(0), fields.at(index));
    }
    return result;
}

// A measure row knows its session but the query needs the record, so the join keeps only the
// player's rows from sessions of that record.
MyDict DaoTest::getVotiGiocatore(int idTest, int idGiocatore)
{
    MyDict result;
    Statement st = App::getConnection().prepare(
        QStringLiteral("SELECT v.id_sessione, v.voto FROM voto_test v JOIN sessione_test s "
                       "ON s.id_sessione = v.id_sessione WHERE v.id_giocatore = ? AND s.id_test = ? "
                       "ORDER BY v.id_sessione"));
    st.bind(1, idGiocatore).bind(2, idTest);
    while (st.step()) {
        const QStringList fields = fieldsOf(st.text(1));
        if (!allEmpty(fields))
            result.set(st.integer(0), fields.mid(0, Prove));
    }
    return result;
}

// Rewrites the whole session: loads its rows, deletes them, merges the new values in memory and
// inserts what remains. A player stored as "7.1_12__" who is given 0 for the second code becomes
// "7.1___"; clearing the first code as well leaves the player without a row.
std::optional<std::array<int, 4>> DaoTest::save_voti(int idSessione, const QString &codice,
                                                     const QMap<int, double> &voti)
{
    const int index = get_voto_index(codice);
    if (index < 0)
        return std::nullopt;
    try {
        Database &db = App::getConnection();
        Transaction tx(db);
        QMap<int, QStringList> rows;
        // Has to run before the DELETE below, as these rows are the only copy of the other tests'
        // measures. Rows with four empty fields are left out by getVotiSessione and so disappear
        // with this save.
        const MyDict current = getVotiSessione(idSessione);
        for (int idGiocatore : current.intKeysSorted())
            rows.insert(idGiocatore, current.get(idGiocatore).toStringList());
        db.prepare(QStringLiteral("DELETE FROM voto_test WHERE id_sessione = ?")).bind(1, idSessione).exec();

        for (auto it = voti.constBegin(); it != voti.constEnd(); ++it) {
            const double v = it.value();
            const bool measured = v > 0; // false for 0, negatives and NaN
            auto row = rows.find(it.key());
            if (row == rows.end()) {
                // Clearing a measure for a player without a row changes nothing, so no empty row
                // is made.
                if (!measured)
                    continue;
                row = rows.insert(it.key(), QStringList(Prove));
            }
            (*row)[index] = measured ? Test::numberText(v) : QString();
            // A row that lost its last measure is not written back. Erasing does not disturb the
            // loop, which walks voti and not rows.
            if (allEmpty(*row))
                rows.erase(row);
        }

        // Counted from the rows being written, so the result covers all four tests and also the
        // players not given in voti.
        std::array<int, 4> counts{};
        Statement ins =
            db.prepare(QStringLiteral("INSERT INTO voto_test (id_sessione, id_giocatore, voto) VALUES (?, ?, ?)"));
        for (auto it = rows.constBegin(); it != rows.constEnd(); ++it) {
            // One prepared insert serves all rows and is reset before each new set of values.
            ins.reset();
            ins.bind(1, idSessione).bind(2, it.key()).bind(3, joinFields(it.value())).exec();
            for (int i = 0; i < Prove; ++i) {
                if (!it.value().at(i).isEmpty())
                    ++counts[i];
            }
        }
        tx.commit();
        return counts;
    } catch (const std::exception &e) {
        qDebug() << "save_voti:" << e.what();
        return std::nullopt;
    }
}

// Opens no transaction and catches nothing: a failure reaches the caller, who has to roll back the
// deletes already made.
void DaoTest::delete_test_by_id_stagione(int idStagione, Database &connection)
{
    Statement sel = connection.prepare(QStringLiteral("SELECT id_test FROM test WHERE id_stagione = ?"));
    sel.bind(1, idStagione);
    // The ids are collected first, so that no row is deleted from test while the select is still
    // stepping through it.
    QList<int> ids;
    while (sel.step())
        ids.append(sel.integer(0));
    for (int idTest : ids) {
        // The measures are found through sessione_test, so they must go before the sessions;
        // afterwards the subquery would find nothing.
        connection
            .prepare(QStringLiteral("DELETE FROM voto_test WHERE id_sessione IN "
                                    "(SELECT id_sessione FROM sessione_test WHERE id_test = ?)"))
            .bind(1, idTest)
            .exec();
        connection.prepare(QStringLiteral("DELETE FROM sessione_test WHERE id_test = ?")).bind(1, idTest).exec();
        connection.prepare(QStringLiteral("DELETE FROM test WHERE id_test = ?")).bind(1, idTest).exec();
    }
}

// Exact, case-sensitive match. The position is also the field's place in the stored text, so
// reordering Test::PROVE would change the meaning of rows already saved.
int DaoTest::get_voto_index(const QString &codice)
{
    return int(Test::PROVE.indexOf(codice));
}

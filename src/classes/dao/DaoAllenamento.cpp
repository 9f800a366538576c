/*
 * Stores trainings with their attendance and attached pictures, and rebuilds Allenamento objects
 * from the rows. A training's number is not a column: it is counted from the dates at read time,
 * so moving or deleting one training can renumber others. Writes that return a training first
 * commit, then reload it through getAllenamentoById, so the caller gets what the database holds.
 * Pictures travel as references made by referenceUnder, on writing and on reading alike, and a
 * reference matches only if both sides used that form. The helpers that take a Database run inside
 * whatever transaction their caller has opened.
 */
#include "DaoAllenamento.h"

#include "App.h"
#include "Database.h"
#include "DbError.h"
#include "SqlDate.h"
#include "Statement.h"
#include "Symbols.h"
#include "Transaction.h"
#include "entity/Giocatore.h"
#include "entity/Stagione.h"
#include "utils/FileManager.h"

#include <QDebug>
#include <QDir>
#include <QHash>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// The columns of a training in the order readAllenamento takes them.
const QString AllenamentoColumns = QStringLiteral(
    "id_allenamento, id_stagione, quando, luogo, collaboratore, "
    "fase1descr, fase2descr, fase3descr, fase4descr, fase5descr, fase6descr, fase7descr, "
    "fase1durata, fase2durata, fase3durata, fase4durata, fase5durata, fase6durata, fase7durata, obiettivi");
// Positions in AllenamentoColumns, to be changed together with it. With seven phases the
// descriptions fill 5 to 11, the durations 12 to 18, and the objectives sit at 19.
constexpr int ColQuando = 2;
constexpr int ColFirstDescr = 5;
constexpr int ColFirstDurata = ColFirstDescr + Allenamento::NUM_FASI;
constexpr int ColObiettivi = ColFirstDurata + Allenamento::NUM_FASI;

// Rows per multi-row insert, far inside SQLite's limit on the bound parameters of one statement.
constexpr int RowsPerInsert = 200;

// Reads the row the statement stands on, so step() must have returned true before the call.
// Attendance and number come from the caller because neither is in the row; nullopt for presenze
// marks attendance that was not loaded, as opposed to an empty list.
Allenamento readAllenamento(const Statement &st, const std::optional<QList<PresenzaAllenamento>> &presenze,
                            quint32 numero)
{
    QStringList descr;
    QList<int> durate;
    for (int i = 0; i < Allenamento::NUM_FASI; ++i) {
        descr << st.text(ColFirstDescr + i);
        durate << st.integer(ColFirstDurata + i);
    }
    return Allenamento(st.integer(0), st.integer(1), st.dateTime(ColQuando), st.text(3), st.text(4), descr, durate,
                       presenze, st.text(ColObiettivi), numero);
}

QList<PresenzaAllenamento> readPresenze(Database &db, int idAllenamento)
{
    // The inner join supplies names and role, and drops an attendance row whose player no longer
    // exists. Without an ORDER BY the order of the players is unspecified.
    Statement st = db.prepare(QStringLiteral(
        "SELECT p.id_allenamento, p.id_giocatore, g.nome, g.cognome, g.ruolo, p.presente, p.casacca, p.voto_borg "
        "FROM presenze_allenamento p JOIN giocatore g ON g.id_giocatore = p.id_giocatore "
        "WHERE p.id_allenamento = :allenamento"));
    st.bind(":allenamento", idAllenamento);
    QList<PresenzaAllenamento> presenze;
    while (st.step()) {
        // A NULL rating means none was given and must stay distinct from a stored 0.
        const std::optional<qint64> borg = st.isNull(7) ? std::nullopt : std::optional<qint64>(st.int64(7));
        presenze.append(PresenzaAllenamento(st.integer(0), st.integer(1), st.text(2), st.text(3), st.text(4),
                                            st.int64(5) != 0, st.int64(6), borg));
    }
    return presenze;
}

// Inserts one present mark per player, split into blocks of RowsPerInsert: 450 players give
// statements of 200, 200 and 50 rows. An empty list runs no SQL at all. The blocks are atomic
// together only through the caller's transaction.
void insertPresenze(Database &db, int idAllenamento, const QList<int> &giocatori)
{
    for (qsizetype from = 0; from < giocatori.size(); from += RowsPerInsert) {
        const qsizetype count = std::min<qsizetype>(RowsPerInsert, giocatori.size() - from);
        QString sql = QStringLiteral("INSERT INTO presenze_allenamento (id_allenamento, id_giocatore, presente, "
                                     "casacca) VALUES ");
        // Parameters 1 and 2, the training and the default bib code, are shared by all rows, so
        // the player ids start at 3. Two players give (?1, ?3, 1, ?2), (?1, ?4, 1, ?2), and a full
        // block binds 202 values.
        for (qsizetype k = 0; k < count; ++k)
            sql += (k ? QStringLiteral(", ") : QString()) + QStringLiteral("(?1, ?%1, 1, ?2)").arg(k + 3);
        Statement st = db.prepare(sql);
        st.bind(1, idAllenamento).bind(2, int(Symbols::DEFAULT));
        for (qsizetype k = 0; k < count; ++k)
            st.bind(int(k + 3), giocatori.at(from + k));
        st.exec();
    }
}

// The closing separator is part of the prefix, so that a sibling folder whose name merely begins
// with the exercise folder's name does not count as being inside it.
QString exerciseFolderPrefix()
{
    const QString folder = QFileInfo(FileManager::getLavagnaEserciziFolder()).absoluteFilePath();
    return QDir::toNativeSeparators(QDir::cleanPath(folder)) + QDir::separator();
}

// The file path is made absolute, cleaned and given native separators just as the prefix was, or
// the text comparison would miss. With prefix /docs/ex/ the file /docs/ex/a/../b.png becomes
// b.png, while /docs/other/b.png is returned as a full path.
QString referenceUnder(const QString &prefix, const QString &filePath)
{
    const QString path = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(filePath).absoluteFilePath()));
    return path.startsWith(prefix) ? path.mid(prefix.size()) : path;
}

void warn(const char *where, const std::exception &e)
{
    // Both texts go into one arg call, which substitutes them in a single pass, so a percent sign
    // in the error message is not taken for a place marker.
    qWarning().noquote()
        << QStringLiteral("DaoAllenamento::%1 failed: %2").arg(QLatin1String(where), QString::fromUtf8(e.what()));
}

} // namespace

std::optional<Allenamento> DaoAllenamento::getAllenamentoById(int idAllenamento)
{
    Database &db = App::getConnection();
    Statement st = db.prepare(QStringLiteral("SELECT ") + AllenamentoColumns +
                              QStringLiteral(" FROM allenamento WHERE id_allenamento = :id"));
    st.bind(":id", idAllenamento);
    if (!st.step())
        return std::nullopt;
    const int idStagione = st.integer(1);
    // The number and the attendance come from statements of their own while st still stands on its
    // row; st must not be stepped again before readAllenamento has used it.
    const quint32 numero = quint32(getNumeroAllenamento(idStagione, idAllenamento));
    return readAllenamento(st, readPresenze(db, idAllenamento), numero);
}

int DaoAllenamento::getNumeroAllenamento(int idStagione, int idAllenamento)
{
    Database &db = App::getConnection();
    // -1 stands for a training not stored yet and gives the number it would get as the latest:
    // with 12 trainings in the season the answer is 13. Undated rows count here too.
    if (idAllenamento == -1) {
        Statement st = db.prepare(QStringLiteral("SELECT COUNT(*) FROM allenamento WHERE id_stagione = :stagione"));
        st.bind(":stagione", idStagione);
        st.step();
        return 1 + st.integer(0);
    }
    // The comparison is strict, so trainings dated on days 1, 3, 3 and 5 are numbered 1, 2, 2 and
    // 4. If the id has no row or no date the subquery is NULL, nothing matches and the result is
    // 1.
    Statement st =
        db.prepare(QStringLiteral("SELECT COUNT(*) FROM allenamento WHERE id_stagione = :stagione "
                                  "AND quando < (SELECT quando FROM allenamento WHERE id_allenamento = :id)"));
    st.bind(":stagione", idStagione).bind(":id", idAllenamento);
    // COUNT without GROUP BY yields exactly one row even when nothing matches, so the result of
    // step() needs no check.
    st.step();
    return 1 + st.integer(0);
}

QList<Allenamento> DaoAllenamento::getAllAllenamenti(int idStagione)
{
    Statement st = App::getConnection().prepare(QStringLiteral("SELECT ") + AllenamentoColumns +
                                                QStringLiteral(" FROM allenamento WHERE id_stagione = :stagione "
                                                               "ORDER BY quando DESC"));
    st.bind(":stagione", idStagione);
    // The raw Julian day is kept beside the object, so the numbers are compared on the same stored
    // values that the SQL count uses, not on converted date-times.
    struct Row
    {
        Allenamento allenamento;
        std::optional<double> quando;
    };
    // Numbers depend on the dates of the whole season, so all rows are read before any number is
    // given; the 0 passed here is a placeholder. This takes one query instead of one more for each
    // training.
    std::vector<Row> rows;
    while (st.step())
        rows.push_back({readAllenamento(st, std::nullopt, 0),
                        st.isNull(ColQuando) ? std::nullopt : std::optional<double>(st.real(ColQuando))});

    // The number rule over the rows at hand: 1 + the trainings dated strictly earlier, so trainings
    // of one minute share a number, as getNumeroAllenamento gives it one by one.
    std::vector<double> ascending;
    for (const Row &r : rows)
        if (r.quando)
            ascending.push_back(*r.quando);
    std::sort(ascending.begin(), ascending.end());
    QList<Allenamento> result;
    result.reserve(qsizetype(rows.size()));
    for (const Row &r : rows) {
        // In the sorted dates, the index of the first value not below this one equals the count of
        // strictly earlier trainings. For 1, 3, 3, 5 the value 3 gives index 1, hence number 2. An
        // undated training gets 1, as in the single lookup.
        const auto earlier =
            r.quando ? std::lower_bound(ascending.begin(), ascending.end(), *r.quando) - ascending.begin() : 0;
        const Allenamento &a = r.allenamento;
        result.append(Allenamento(a.getIdAllenamento(), a.getIdStagione(), a.getQuando(), a.getLuogo(),
                                  a.getCollaboratore(), a.getFasiDescr(), a.getFasiDurate(), std::nullopt,
                                  a.getObiettivi(), quint32(1 + earlier)));
    }
    return result;
}

std::optional<Allenamento> DaoAllenamento::insertAllenamento(const Stagione &stagione, const QDateTime &quando,
                                                             const QString &luogo, const QString &collaboratore)
{
    // An invalid date is refused before the database is touched.
    if (!quando.isValid())
        return std::nullopt;
    // Players who are inactive now get no attendance row, and modificaPresenze cannot add one
    // later because it updates existing rows.
    QList<int> attivi;
    for (const Giocatore &g : stagione.getGiocatori())
        if (g.isAttivo())
            attivi.append(g.getId());

    // Declared outside the try block because the read back after the commit needs it.
    int idAllenamento = -1;
    try {
        Database &db = App::getConnection();
        Transaction tx(db);
        Statement st = db.prepare(QStringLiteral("INSERT INTO allenamento (id_stagione, quando, luogo, collaboratore) "
                                                 "VALUES (:stagione, :quando, :luogo, :collaboratore)"));
        st.bind(":stagione", stagione.getId())
            .bindDateTime(":quando", SqlDate::toMinute(quando))
            .bind(":luogo", luogo)
            .bind(":collaboratore", collaboratore)
            .exec();
        // Must be read before insertPresenze, whose own inserts would replace the last id.
        idAllenamento = int(db.lastInsertId());
        insertPresenze(db, idAllenamento, attivi);
        tx.commit();
    } catch (const std::exception &e) {
        warn("insertAllenamento", e);
        return std::nullopt;
    }
    // Runs after the commit and outside the try block: an error in this read reaches the caller
    // although the training is already stored.
    return getAllenamentoById(idAllenamento);
}

// A single UPDATE is atomic by itself, so no Transaction is opened. Attendance, phases and
// attachments stay as they are.
std::optional<Allenamento> DaoAllenamento::modificaAllenamento(int idAllenamento, const QDateTime &quando,
                                                               const QString &luogo, const QString &collaboratore)
{
    if (!quando.isValid())
        return std::nullopt;
    try {
        Statement st = App::getConnection().prepare(
            QStringLiteral("UPDATE allenamento SET quando = :quando, luogo = :luogo, collaboratore = :collaboratore "
                           "WHERE id_allenamento = :id"));
        st.bindDateTime(":quando", SqlDate::toMinute(quando))
            .bind(":luogo", luogo)
            .bind(":collaboratore", collaboratore)
            .bind(":id", idAllenamento)
            .exec();
    } catch (const std::exception &e) {
        warn("modificaAllenamento", e);
        return std::nullopt;
    }
    return getAllenamentoById(idAllenamento);
}

// The rows to change are found by the training id inside each record; idAllenamento decides just
// which training is read back. The Borg rating is not part of the update and survives it.
std::optional<Allenamento> DaoAllenamento::modificaPresenze(int idAllenamento,
                                                            const QList<PresenzaAllenamento> &presenze)
{
    try {
        Database &db = App::getConnection();
        Transaction tx(db);
        Statement st = db.prepare(QStringLiteral("UPDATE presenze_allenamento SET presente = :presente, casacca = "
                                                 ":casacca WHERE id_allenamento = :allenamento AND id_giocatore = "
                                                 ":giocatore"));
        // One prepared statement serves all records. SQLite refuses new bindings on a statement
        // that has been stepped and not reset, so reset() comes before bind().
        for (const PresenzaAllenamento &p : presenze) {
            st.reset();
            st.bind(":presente", p.isPresente() ? 1 : 0)
                .bind(":casacca", PresenzaAllenamento::storedCode(p.getCasacca()))
                .bind(":allenamento", p.getIdAllenamento())
                .bind(":giocatore", p.getIdGiocatore())
                .exec();
        }
        tx.commit();
    } catch (const std::exception &e) {
        warn("modificaPresenze", e);
        return std::nullopt;
    }
    return getAllenamentoById(idAllenamento);
}

// Players missing from the list keep their rating, and a pair without an attendance row changes
// nothing. The ratings are plain ints, so a stored one can be replaced here but not turned back
// into NULL.
std::optional<Allenamento> DaoAllenamento::modificaVotiBorg(int idAllenamento, const QList<QPair<int, int>> &voti)
{
    try {
        Database &db = App::getConnection();
        Transaction tx(db);
        Statement st = db.prepare(QStringLiteral("UPDATE presenze_allenamento SET voto_borg = :voto "
                                                 "WHERE id_allenamento = :allenamento AND id_giocatore = :giocatore"));
        for (const auto &[idGiocatore, voto] : voti) {
            st.reset();
            st.bind(":voto", voto).bind(":allenamento", idAllenamento).bind(":giocatore", idGiocatore).exec();
        }
        tx.commit();
    } catch (const std::exception &e) {
        warn("modificaVotiBorg", e);
        return std::nullopt;
    }
    return getAllenamentoById(idAllenamento);
}

std::optional<Allenamento> DaoAllenamento::modificaFasiAllenamento(int idAllenamento, const QStringList &fasiDescr,
                                                                   const QList<int> &fasiDurate,
                                                                   const Allenamento::Allegati &allegati,
                                                                   const QString &obiettivi)
{
    try {
        Database &db = App::getConnection();
        const QString prefix = exerciseFolderPrefix();
        Transaction tx(db);

        // Builds the SET list with numbered parameters. With seven phases, 1 to 7 are the
        // descriptions, 8 to 14 the durations, 15 the objectives and 16 the training id; the
        // binding loop below relies on the same arithmetic.
        QStringList sets;
        for (int i = 0; i < Allenamento::NUM_FASI; ++i)
            sets << QStringLiteral("fase%1descr = ?%2").arg(i + 1).arg(i + 1);
        for (int i = 0; i < Allenamento::NUM_FASI; ++i)
            sets << QStringLiteral("fase%1durata = ?%2").arg(i + 1).arg(Allenamento::NUM_FASI + i + 1);
        const int pObiettivi = 2 * Allenamento::NUM_FASI + 1;
        Statement up = db.prepare(
            QStringLiteral("UPDATE allenamento SET ") + sets.join(QStringLiteral(", ")) +
            QStringLiteral(", obiettivi = ?%1 WHERE id_allenamento = ?%2").arg(pObiettivi).arg(pObiettivi + 1));
        for (int i = 0; i < Allenamento::NUM_FASI; ++i) {
            // Lists shorter than the phase count are padded with empty text and 0, so old values
            // do not linger in the remaining columns; surplus entries are ignored.
            up.bind(i + 1, i < fasiDescr.size() ? fasiDescr.at(i) : QLatin1String(""));
            up.bind(Allenamento::NUM_FASI + i + 1, i < fasiDurate.size() ? fasiDurate.at(i) : 0);
        }
        // SQLite counts matched rows as changed even when the values are equal, so saving an
        // unmodified training still passes the check that follows. No other statement may run
        // between this one and that check.
        up.bind(pObiettivi, obiettivi).bind(pObiettivi + 1, idAllenamento).exec();
        // No attachment rows for a training that is not there; the read back gives nullopt.
        if (db.changes() == 0)
            return std::nullopt;

        // All old attachment rows go first, so a cell the user has emptied needs no comparison
        // with what was stored. The transaction brings them back if the insert fails.
        Statement del = db.prepare(QStringLiteral("DELETE FROM allegato_allenamento WHERE id_allenamento = :id"));
        del.bind(":id", idAllenamento).exec();

        struct Cella
        {
            int fase;
            int slot;
            QString riferimento;
        };
        // Empty cells are left out, since a missing row already reads back as an empty cell. Phase
        // and slot are stored counting from 0, unlike the phase column names, which count from 1.
        QList<Cella> celle;
        for (int fase = 0; fase < Allenamento::NUM_FASI_ALLEGATI; ++fase)
            for (int slot = 0; slot < Allenamento::NUM_ALLEGATI_FASE; ++slot)
                if (!Allenamento::isVuota(allegati[fase][slot]))
                    celle.append({fase, slot, referenceUnder(prefix, allegati[fase][slot].filePath())});
        // With no pictures the statement would end after VALUES, which is not valid SQL.
        if (!celle.isEmpty()) {
            QString sql = QStringLiteral("INSERT INTO allegato_allenamento (id_allenamento, numero_fase, "
                                         "numero_allegato, filename) VALUES ");
            // Parameter 1 is the training, then three follow per cell: the first cell uses 2, 3
            // and 4, the second 5, 6 and 7. The grid has a fixed size, so the statement is not
            // split into blocks.
            for (qsizetype k = 0; k < celle.size(); ++k)
                sql += (k ? QStringLiteral(", ") : QString()) +
                       QStringLiteral("(?1, ?%1, ?%2, ?%3)").arg(3 * k + 2).arg(3 * k + 3).arg(3 * k + 4);
            Statement ins = db.prepare(sql);
            ins.bind(1, idAllenamento);
            for (qsizetype k = 0; k < celle.size(); ++k) {
                const int p = int(3 * k + 2);
                ins.bind(p, celle.at(k).fase).bind(p + 1, celle.at(k).slot).bind(p + 2, celle.at(k).riferimento);
            }
            ins.exec();
        }
        tx.commit();
    } catch (const std::exception &e) {
        warn("modificaFasiAllenamento", e);
        return std::nullopt;
    }
    return getAllenamentoById(idAllenamento);
}

// Attendance is deleted before the training it refers to, and if the second delete fails the first
// is undone with it. An id without a row deletes nothing.
void DaoAllenamento::eliminaAllenamentoById(int idAllenamento)
{
    try {
        Database &db = App::getConnection();
        Transaction tx(db);
        Statement presenze = db.prepare(QStringLiteral("DELETE FROM presenze_allenamento WHERE id_allenamento = :id"));
        presenze.bind(":id", idAllenamento).exec();
        Statement allenamento = db.prepare(QStringLiteral("DELETE FROM allenamento WHERE id_allenamento = :id"));
        allenamento.bind(":id", idAllenamento).exec();
        tx.commit();
    } catch (const std::exception &e) {
        warn("eliminaAllenamentoById", e);
    }
}

// Undated trainings are left out because they have no day to name. A training on 5 March gives a
// key beginning with 0503. The keys come in no set order.
QStringList DaoAllenamento::getDaysAllenamenti(int idStagione)
{
    Statement st = App::getConnection().prepare(
        QStringLiteral("SELECT quando FROM allenamento WHERE id_stagione = :stagione AND quando IS NOT NULL"));
    st.bind(":stagione", idStagione);
    QStringList days;
    while (st.step())
        days.append(st.dateTime(0).toString(QStringLiteral("ddMMyyyy")));
    return days;
}

// SQLite sorts NULL before other values in ascending order, so without the NOT NULL condition an
// undated training would be taken as the first. A season without dated trainings gives nullopt.
std::optional<QDateTime> DaoAllenamento::getDateFirstEvent(int idStagione)
{
    Statement st = App::getConnection().prepare(
        QStringLiteral("SELECT quando FROM allenamento WHERE id_stagione = :stagione AND quando IS NOT NULL "
                       "ORDER BY quando ASC LIMIT 1"));
    st.bind(":stagione", idStagione);
    if (!st.step())
        return std::nullopt;
    return st.dateTime(0);
}

Allenamento::Allegati DaoAllenamento::getAllegati(int idAllenamento)
{
    // Indexes the pictures on disk by reference once, so that each row needs a hash lookup and not
    // a search of the folder. If two files yield the same reference, the first one listed is kept.
    const QString prefix = exerciseFolderPrefix();
    QHash<QString, QFileInfo> candidates;
    for (const QFileInfo &picture : FileManager::getLavagnaEserciziTUTTIFiles()) {
        const QString ref = referenceUnder(prefix, picture.filePath());
        if (!candidates.contains(ref))
            candidates.insert(ref, picture);
    }

    Statement st = App::getConnection().prepare(QStringLiteral(
        "SELECT numero_fase, numero_allegato, filename FROM allegato_allenamento WHERE id_allenamento = :id"));
    st.bind(":id", idAllenamento);
    Allenamento::Allegati grid;
    while (st.step()) {
        const QString filename = st.text(2);
        if (filename.isEmpty())
            continue;
        const auto found = candidates.constFind(filename);
        // A picture deleted, moved or renamed outside the application leaves its cell empty.
        if (found == candidates.cend())
            continue;
        // Stored positions index a fixed grid, so those out of range are moved to the nearest
        // edge: phase -1 becomes 0. Clamping is done in 64 bits before the cast, so a huge value
        // cannot wrap around. When two rows land on one cell, the later one read wins.
        const qint64 fase = std::clamp<qint64>(st.int64(0), 0, Allenamento::NUM_FASI_ALLEGATI - 1);
        const qint64 slot = std::clamp<qint64>(st.int64(1), 0, Allenamento::NUM_ALLEGATI_FASE - 1);
        grid[size_t(fase)][size_t(slot)] = found.value();
    }
    return grid;
}

// Both texts are used exactly as given and must have the form riferimentoAllegato returns; the
// full path of a picture inside the exercise folder would match none of the rows that
// modificaFasiAllenamento writes. There is no filter on the training, so one call covers all of
// them.
void DaoAllenamento::updateNomeAllegato(const QString &vecchio, const QString &nuovo)
{
    Statement st = App::getConnection().prepare(
        QStringLiteral("UPDATE allegato_allenamento SET filename = :nuovo WHERE filename = :vecchio"));
    st.bind(":nuovo", nuovo).bind(":vecchio", vecchio).exec();
}

QString DaoAllenamento::riferimentoAllegato(const QString &filePath)
{
    return referenceUnder(exerciseFolderPrefix(), filePath);
}

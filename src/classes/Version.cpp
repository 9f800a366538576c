/*
 * Builds and upgrades the SQLite schema from one fixed starting point. A new database gets the
 * version 0 tables and is then taken through the same numbered steps as an old one, so there is no
 * second description of the newest schema to keep in line. Start-up runs creation, then migration,
 * then the indexes, which need tables that only later steps add. The steps open no transaction
 * themselves: the caller's transaction covers them together with the stored version number, so
 * both are kept or both are rolled back. The same tables and steps, replayed in memory, give the
 * reference for finding gaps in a database.
 */
#include "Version.h"

#include "App.h"
#include "DB.h"
#include "Database.h"
#include "DbError.h"
#include "Statement.h"
#include "Transaction.h"
#include "dao/DaoConfig.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <memory>

// Only the first two parts choose the schema version, so the third can change without touching
// sw_db_map or the steps.
const QStringList Version::SW_VERSION = {QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("2")};

// Keys leave out the patch number. A new major.minor pair needs a row here even when its schema is
// unchanged, and a higher schema number also needs its entry in Steps.
const QMap<QString, int> Version::sw_db_map = {
    {QStringLiteral("1.0"), 0}, {QStringLiteral("1.1"), 1}, {QStringLiteral("1.2"), 2},
    {QStringLiteral("1.3"), 3}, {QStringLiteral("1.4"), 4}, {QStringLiteral("1.5"), 5},
    {QStringLiteral("1.6"), 6}, {QStringLiteral("1.7"), 7}, {QStringLiteral("1.8"), 8},
};

namespace {

// Creation does not write this key. Its absence is read as version 0, which is what sends a fresh
// database through every step.
const QString DbVersionKey = QStringLiteral("db_version");

// The tables of version 0, in the order they are created.
const QStringList Version0Tables = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS stagione ("
                   "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "anno INTEGER, "
                   "id_categoria INTEGER, "
                   "nome_categoria VARCHAR(64) DEFAULT '', "
                   "societa VARCHAR(64), "
                   "livello INTEGER)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS giocatore ("
                   "id_giocatore INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "id_stagione INTEGER, "
                   "nome VARCHAR(63), "
                   "cognome VARCHAR(64), "
                   "anno INTEGER, "
                   "ruolo VARCHAR(64), "
                   "telefono VARCHAR(64), "
                   "attivo INTEGER DEFAULT 1)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS allenamento ("
                   "id_allenamento INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "id_stagione INTEGER, "
                   "quando DATETIME, "
                   "luogo VARCHAR(64), "
                   "collaboratore VARCHAR(64), "
                   "numero INTEGER, "
                   "durata INTEGER, "
                   "fase1descr VARCHAR(1023) DEFAULT '', "
                   "fase2descr VARCHAR(1023) DEFAULT '', "
                   "fase3descr VARCHAR(1023) DEFAULT '', "
                   "fase4descr VARCHAR(1023) DEFAULT '', "
                   "fase5descr VARCHAR(1023) DEFAULT '', "
                   "fase6descr VARCHAR(1023) DEFAULT '', "
                   "fase7descr VARCHAR(1023) DEFAULT '', "
                   "fase1durata INTEGER DEFAULT 0, "
                   "fase2durata INTEGER DEFAULT 0, "
                   "fase3durata INTEGER DEFAULT 0, "
                   "fase4durata INTEGER DEFAULT 0, "
                   "fase5durata INTEGER DEFAULT 0, "
                   "fase6durata INTEGER DEFAULT 0, "
                   "fase7durata INTEGER DEFAULT 0)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS presenze_allenamento ("
                   "id_allenamento INTEGER REFERENCES allenamento(id_allenamento) ON DELETE CASCADE, "
                   "id_giocatore INTEGER REFERENCES giocatore(id_giocatore) ON DELETE CASCADE, "
                   "presente BOOLEAN, "
                   "casacca INTEGER DEFAULT 0, "
                   "PRIMARY KEY (id_allenamento, id_giocatore))"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS partita ("
                   "id_partita INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "id_stagione INTEGER, "
                   "quando DATETIME, "
                   "luogo VARCHAR(63), "
                   "collaboratore VARCHAR(63), "
                   "squadra_casa VARCHAR(63), "
                   "squadra_ospite VARCHAR(63), "
                   "ritrovo_luogo VARCHAR(127), "
                   "ritrovo_quando DATETIME, "
                   "miasquadra_visibile BOOLEAN DEFAULT 1, "
                   "avversario_visibile BOOLEAN DEFAULT 0, "
                   "gol_casa INTEGER DEFAULT 0, "
                   "gol_ospite INTEGER DEFAULT 0, "
                   "tipo INTEGER, "
                   "note TEXT DEFAULT '', "
                   "posizione_miasquadra TEXT DEFAULT '', "
                   "posizione_avversari TEXT DEFAULT '')"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS convocati ("
                   "id_partita INTEGER REFERENCES partita(id_partita) ON DELETE CASCADE, "
                   "id_giocatore INTEGER REFERENCES giocatore(id_giocatore) ON DELETE CASCADE, "
                   "numero INTEGER, "
                   "pos0_21 INTEGER, "
                   "minuti_giocati INTEGER DEFAULT 0, "
                   "gol INTEGER DEFAULT 0, "
                   "gialli INTEGER DEFAULT 0, "
                   "rossi INTEGER DEFAULT 0, "
                   "PRIMARY KEY (id_partita, id_giocatore))"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS convocati_esterni ("
                   "id_convocato INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "id_partita INTEGER REFERENCES partita(id_partita) ON DELETE CASCADE, "
                   "numero INTEGER, "
                   "cognomenome VARCHAR(64), "
                   "pos0_21 INTEGER, "
                   "minuti_giocati INTEGER DEFAULT 0, "
                   "gol INTEGER DEFAULT 0, "
                   "gialli INTEGER DEFAULT 0, "
                   "rossi INTEGER DEFAULT 0)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS consegna ("
                   "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "id_partita INTEGER REFERENCES partita(id_partita) ON DELETE CASCADE, "
                   "nome_consegna VARCHAR(127), "
                   "giocatori VARCHAR(255), "
                   "tipo INTEGER)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS config ("
                   "key VARCHAR(63) PRIMARY KEY, "
                   "value VARCHAR(63))"),
};

// steps[n] takes a database from version n to n + 1; its statements run in order.
const QList<QStringList> Steps = {
    // 0 -> 1
    {QStringLiteral("ALTER TABLE giocatore ADD COLUMN foto blob DEFAULT ''")},
    // 1 -> 2
    {QStringLiteral("ALTER TABLE partita ADD COLUMN note_avversario TEXT DEFAULT ''")},
    // 2 -> 3
    {QStringLiteral("CREATE TABLE IF NOT EXISTS allegato_allenamento ("
                    "id_allenamento INTEGER REFERENCES allenamento(id_allenamento) ON DELETE CASCADE, "
                    "numero_fase INTEGER DEFAULT -1, "
                    "filename TEXT DEFAULT '', "
                    "PRIMARY KEY (id_allenamento, numero_fase))")},
    // 3 -> 4
    {QStringLiteral("ALTER TABLE giocatore ADD COLUMN valutazione TEXT DEFAULT ''"),
     QStringLiteral("ALTER TABLE giocatore ADD COLUMN valutazione_free TEXT DEFAULT ''"),
     QStringLiteral("ALTER TABLE convocati ADD COLUMN voto real DEFAULT 0"),
     QStringLiteral("ALTER TABLE convocati_esterni ADD COLUMN voto real DEFAULT 0")},
    // 4 -> 5: a third key column, so a phase can hold several attachments
    {QStringLiteral("CREATE TABLE IF NOT EXISTS allegato_allenamento_copy ("
                    "id_allenamento INTEGER REFERENCES allenamento(id_allenamento) ON DELETE CASCADE, "
                    "numero_fase INTEGER DEFAULT -1, "
                    "numero_allegato INTEGER DEFAULT 0, "
                    "filename TEXT DEFAULT '', "
                    "PRIMARY KEY (id_allenamento, numero_fase, numero_allegato))"),
     QStringLiteral("INSERT INTO allegato_allenamento_copy (id_allenamento, numero_fase, filename) "
                    "SELECT id_allenamento, numero_fase, filename FROM allegato_allenamento"),
     QStringLiteral("DROP TABLE allegato_allenamento"),
     QStringLiteral("ALTER TABLE allegato_allenamento_copy RENAME TO allegato_allenamento"),
     QStringLiteral("ALTER TABLE partita ADD COLUMN num_giocatori INTEGER DEFAULT 11")},
    // 5 -> 6
    {QStringLiteral("CREATE TABLE IF NOT EXISTS test ("
                    "id_test INTEGER PRIMARY KEY AUTOINCREMENT, "
                    "id_stagione INTEGER REFERENCES stagione(id) ON DELETE CASCADE, "
                    "vel_lungh INTEGER, "
                    "vel_min REAL, "
                    "vel_max REAL, "
                    "rv_lungh REAL, "
                    "rv_ripet INTEGER, "
                    "rv_min REAL, "
                    "rv_max REAL, "
                    "pa_time INTEGER, "
                    "pa_min INTEGER, "
                    "pa_max INTEGER, "
                    "for_steps INTEGER, "
                    "for_min REAL, "
                    "for_max REAL)"),
     QStringLiteral("CREATE TABLE IF NOT EXISTS sessione_test ("
                    "id_sessione INTEGER PRIMARY KEY AUTOINCREMENT, "
                    "id_test INTEGER REFERENCES test(id_test) ON DELETE CASCADE, "
                    "name TEXT DEFAULT '')"),
     QStringLiteral("CREATE TABLE IF NOT EXISTS voto_test ("
                    "id_sessione INTEGER REFERENCES sessione_test(id_sessione) ON DELETE CASCADE, "
                    "id_giocatore INTEGER REFERENCES giocatore(id_giocatore) ON DELETE CASCADE, "
                    "voto text, "
                    "PRIMARY KEY (id_sessione, id_giocatore))")},
    // 6 -> 7
    {QStringLiteral("ALTER TABLE allenamento ADD COLUMN obiettivi TEXT DEFAULT ''")},
    // 7 -> 8
    {QStringLiteral("ALTER TABLE presenze_allenamento ADD COLUMN voto_borg INTEGER DEFAULT null"),
     QStringLiteral("ALTER TABLE convocati ADD COLUMN assist INTEGER DEFAULT 0"),
     QStringLiteral("ALTER TABLE convocati_esterni ADD COLUMN assist INTEGER DEFAULT 0")},
};

// A file that exists but holds no table is what a creation that never committed leaves behind.
bool holdsNoTable(Database &db)
{
    // The count gives one row even for an empty schema, so an empty database shows as the value 0
    // and not as a missing row.
    Statement st = db.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"));
    return st.step() && st.int64(0) == 0;
}

// The columns the data access filters and orders by that no primary key already covers (the keys of
// convocati, presenze_allenamento, allegato_allenamento and voto_test start with their parent's id).
struct Index
{
    // Used both to look the index up and to create it, so it must match the name in sqlite_master
    // exactly.
    const char *name;
    // Table and bracketed column list, placed as they stand after ON in the CREATE INDEX
    // statement.
    const char *on;
};
// Where quando follows id_stagione, one index serves both picking a season and sorting it by date.
// The list assumes the newest schema: the tables test and sessione_test exist only from version 6
// on.
const Index Indexes[] = {
    {"idx_allenamento_stagione", "allenamento (id_stagione, quando)"},
    {"idx_partita_stagione", "partita (id_stagione, quando)"},
    {"idx_giocatore_stagione", "giocatore (id_stagione)"},
    {"idx_convocati_esterni_partita", "convocati_esterni (id_partita)"},
    {"idx_consegna_partita", "consegna (id_partita)"},
    {"idx_test_stagione", "test (id_stagione)"},
    {"idx_sessione_test_test", "sessione_test (id_test)"},
};

// Every start after the first finds them all: nothing to write, no commit to wait for.
bool hasAllIndexes(Database &db)
{
    // The list also holds the indexes SQLite makes for primary keys; they do no harm, since only
    // the names in Indexes are looked up.
    Statement st = db.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
    QStringList present;
    while (st.step())
        present << st.text(0);
    // The comparison is by name alone. Changing the columns of an entry but keeping its name would
    // leave existing databases with the old index, so a changed index needs a new name.
    for (const Index &index : Indexes) {
        if (!present.contains(QLatin1String(index.name)))
            return false;
    }
    return true;
}

// Table name -> its column names, all in lower case as SQLite compares them; the engine's own
// tables left out.
using Schema = QMap<QString, QStringList>;

// Reads names only: column types, defaults and keys are not part of the result, so two tables that
// differ just in those look the same here.
Schema schemaOf(Database &db)
{
    Schema schema;
    // In LIKE a bare underscore matches any character, hence the escape; the backslash is doubled
    // for C++. The filter drops sqlite_sequence, which SQLite adds for the AUTOINCREMENT tables.
    Statement tables = db.prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
    while (tables.step())
        schema.insert(tables.text(0).toLower(), QStringList());
    for (auto it = schema.begin(); it != schema.end(); ++it) {
        Statement columns = db.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        columns.bind(1, it.key());
        while (columns.step())
            it.value().append(columns.text(0).toLower());
    }
    return schema;
}

} // namespace

// Call it after the migration. On an older schema one CREATE INDEX would fail for want of its
// table, and the transaction would then drop the indexes made before it as well.
bool Version::ensureIndexes(Database &db)
{
    try {
        if (hasAllIndexes(db))
            return true;
        // Opened only once something is known to be missing. When a statement throws, leaving the
        // try block rolls back before the handler runs.
        Transaction tx(db);
        for (const Index &index : Indexes)
            db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2")
                        .arg(QLatin1String(index.name), QLatin1String(index.on)));
        tx.commit();
        return true;
    } catch (const std::exception &e) {
        // Only slower without them: the data stays as it is and start-up goes on.
        qDebug().noquote() << "indexes not created:" << e.what();
        return false;
    }
}

// Works in one direction only: tables and columns the database has beyond the wanted schema are
// not reported. Tables come in alphabetical order, the columns of each in the order of the
// reference. A database still at version 0, checked against version 1, gives the single entry
// "giocatore.foto".
QStringList Version::schemaGaps(Database &db, int version)
{
    // If sw_db_map has no row for the software version, the target is -1 and every version is
    // refused here.
    if (version < 0 || version > targetVersion())
        throw DbError("no schema of version " + std::to_string(version));
    // The schema of each version is the one its own creation and steps build, made once in memory.
    static QMap<int, Schema> references;
    if (!references.contains(version)) {
        Database reference;
        // An in-memory database is private to its connection and vanishes with it, so building the
        // reference never touches a file.
        reference.open(QStringLiteral(":memory:"));
        for (const QString &sql : Version0Tables)
            DB::query(sql, &reference);
        // runSteps reports failure by its result and not by an exception, so it has to be turned
        // into one here. For version 0 it runs nothing and gives true.
        if (!runSteps(reference, 0, version))
            throw DbError("the schema of version " + std::to_string(version) + " cannot be built");
        // Stored only after a complete build; a failed one leaves no entry behind, and the next
        // call tries again.
        references.insert(version, schemaOf(reference));
    }
    const Schema &wanted = references[version];
    const Schema held = schemaOf(db);
    QStringList gaps;
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        if (!held.contains(it.key())) {
            // A missing table is named once; the jump to the next table keeps its columns from
            // being listed too.
            gaps << it.key();
            continue;
        }
        // Reading a constant QMap by key gives a value, not a reference into the map; binding it
        // to a const reference keeps that value alive for the loop below.
        const QStringList &columns = held[it.key()];
        for (const QString &column : it.value())
            if (!columns.contains(column))
                gaps << it.key() + QLatin1Char('.') + column;
    }
    return gaps;
}

// For 1.8.2 the key is "1.8" and the result 8. Without a matching row the result is -1, below any
// version from 0 up, so a migration then fails instead of guessing a schema.
int Version::targetVersion()
{
    return sw_db_map.value(SW_VERSION.at(0) + QLatin1Char('.') + SW_VERSION.at(1), -1);
}

int Version::storedVersion(Database &db)
{
    if (!DaoConfig::exists(DbVersionKey, &db))
        return 0;
    // Text that is not a number converts to 0 and so counts the same as a missing entry.
    return DaoConfig::get_config(DbVersionKey, &db).trimmed().toInt();
}

// Runs the half-open range from..to: 5 to 8 applies Steps[5], Steps[6] and Steps[7]. With from
// equal to or above to, nothing runs and the result is true. On failure the statements already run
// stay in the caller's open transaction, so the caller must leave without committing.
bool Version::runSteps(Database &db, int from, int to)
{
    try {
        for (int version = from; version < to; ++version) {
            // Catches a target raised in sw_db_map without its step being added to Steps, which
            // would otherwise read past the end of the list.
            if (version < 0 || version >= Steps.size())
                throw DbError("no migration step from version " + std::to_string(version));
            for (const QString &sql : Steps.at(version))
                DB::query(sql, &db);
        }
        return true;
    } catch (const std::exception &e) {
        qDebug().noquote() << "migration step failed:" << e.what();
        return false;
    }
}

// Leaves the database at version 0 with no version stored; adapt_db_to_sw must follow before the
// rest of the program can use the current columns.
bool Version::initDB()
{
    try {
        Database &db = App::getConnection();
        Transaction tx(db);
        for (const QString &sql : Version0Tables)
            DB::query(sql, &db);
        // Relies on the config table, the last one created just above. A value that is already
        // there is kept.
        if (!DaoConfig::exists(QStringLiteral("screenshot_quality"), &db))
            DaoConfig::set_config(QStringLiteral("screenshot_quality"), QStringLiteral("70"), &db);
        tx.commit();
        return true;
    } catch (const std::exception &e) {
        qDebug().noquote() << "database creation failed:" << e.what();
    }
    // The rollback has run. A file left with no content would make every later start skip the
    // creation and fail its migration, so it goes.
    App::closeConnection();
    // Looked at after the connection is closed, so the size is the final one and the file is no
    // longer held open when removed. A file with any content at all is left alone.
    const QFileInfo file(App::getDbFile());
    if (file.exists() && file.size() == 0)
        QFile::remove(file.absoluteFilePath());
    return false;
}

// The version is read, the steps run and the new number written inside one transaction. With 5
// stored and 8 wanted, three steps run and 8 is stored; with 9 stored nothing runs and the result
// is -1, since there are no steps downwards.
int Version::adapt_db_to_sw(const QString &file)
{
    std::unique_ptr<Database> own;
    Database *db = nullptr;
    if (file.isEmpty()) {
        db = &App::getConnection();
    } else {
        // Opening happens outside the try block, so a failure here reaches the caller as an
        // exception and not as -1.
        own = std::make_unique<Database>();
        own->open(file, Database::OpenMode::ReadWrite);
        db = own.get();
    }

    // Stays -1 in the two cases that raise nothing: a database newer than the software and a step
    // that failed.
    int result = -1;
    try {
        Transaction tx(*db);
        const int stored = storedVersion(*db);
        const int target = targetVersion();
        if (stored == target) {
            result = 0;
        } else if (stored < target && runSteps(*db, stored, target)) {
            // Must be committed together with the steps. If the tables changed but the old number
            // stayed, the next run would repeat an ALTER TABLE for a column that already exists,
            // and fail.
            DaoConfig::set_config(DbVersionKey, QString::number(target), db);
            result = 0;
        }
        // Without the commit, the end of the try block destroys tx and rolls back. That comes
        // before the connection is closed below, while ROLLBACK can still be sent.
        if (result == 0)
            tx.commit();
    } catch (const std::exception &e) {
        // Reading or writing the version, or committing, failed: rolled back, connection left open.
        qDebug().noquote() << "migration failed:" << e.what();
        return -1;
    }

    if (own)
        own->close();
    else
        App::closeConnection();
    return result;
}

// Compares numbers only and changes nothing. Against a target of 8, a stored 5 gives "upgrade" and
// a stored 9 "downgrade"; a config table without a version entry counts as 0 and gives "upgrade".
QString Version::db_needs_migration(const QString &file)
{
    Database db;
    db.open(file, Database::OpenMode::ReadWrite);
    const int stored = storedVersion(db);
    db.close();
    const int target = targetVersion();
    if (stored == target)
        return QStringLiteral("no");
    return stored < target ? QStringLiteral("upgrade") : QStringLiteral("downgrade");
}

int Version::prepareDatabase()
{
    try {
        // The order of the two tests matters: for a missing file the first one decides, and no
        // connection is asked for just to count tables.
        if (!QFileInfo::exists(App::getDbFile()) || holdsNoTable(App::getConnection())) {
            if (!initDB())
                return -1;
        }
        // Runs after a fresh creation too, taking the new tables from version 0 to the target.
        const int result = adapt_db_to_sw();
        // The connection is requested anew because the migration has closed the shared one. The
        // result is ignored on purpose: missing indexes do not stop the start.
        if (result == 0)
            ensureIndexes(App::getConnection());
        return result;
    } catch (const std::exception &e) {
        qDebug().noquote() << "database set-up failed:" << e.what();
        return -1;
    }
}

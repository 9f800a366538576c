/*
 * Wraps one SQLite handle: open() replaces any handle held before, close() gives it up, and a null
 * handle means closed. exec() and prepare() check the handle and then pass the failure counter
 * before SQLite sees the text.
 */
#include "Database.h"

#include "DbError.h"
#include "Statement.h"

#include <sqlite3.h>

Database::Database() = default;

Database::~Database()
{
    close();
}

void Database::open(const QString &path, OpenMode mode)
{
    close();
    int flags = 0;
    switch (mode) {
    case OpenMode::ReadWriteCreate:
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case OpenMode::ReadWrite:
        flags = SQLITE_OPEN_READWRITE;
        break;
    case OpenMode::ReadOnly:
        flags = SQLITE_OPEN_READONLY;
        break;
    }
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    // A failed open can still hand back a handle; its message is copied before the close frees it,
    // and m_db stays null.
    if (rc != SQLITE_OK) {
        const std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw DbError("cannot open " + path.toStdString() + ": " + msg, rc);
    }
    sqlite3_extended_result_codes(db, 1);
    m_db = db;
    m_path = path;
}

void Database::close()
{
    if (m_db) {
        // Unlike sqlite3_close, this accepts unfinalized statements: the connection lingers until
        // the last one is gone.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Database::countStatement()
{
    // Set to 2, the first call leaves 1 and passes, the second reaches 0 and throws; at 0 the
    // check is off again.
    if (m_failCountdown > 0 && --m_failCountdown == 0)
        throw DbError("injected failure", SQLITE_ERROR);
}

void Database::raise(const QString &what) const
{
    const int code = m_db ? sqlite3_extended_errcode(m_db) : SQLITE_MISUSE;
    const QString msg = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("database not open");
    throw DbError((what + QStringLiteral(": ") + msg).toStdString(), code);
}

void Database::exec(const QString &sql)
{
    if (!m_db)
        raise(QStringLiteral("exec"));
    countStatement();
    char *err = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const std::string msg = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        throw DbError("exec: " + msg, rc);
    }
}

Statement Database::prepare(const QString &sql)
{
    if (!m_db)
        raise(QStringLiteral("prepare"));
    countStatement();
    return Statement(*this, sql);
}

qint64 Database::lastInsertId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int Database::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

bool Database::inTransaction() const
{
    // SQLite leaves autocommit mode between BEGIN and the matching COMMIT or ROLLBACK.
    return m_db && !sqlite3_get_autocommit(m_db);
}

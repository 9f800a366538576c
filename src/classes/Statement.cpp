/*
 * Wraps one SQLite prepared statement from compilation to finalization. The usual path is to bind
 * the parameters, call step() until it returns false while reading columns after each true, then
 * reset() before binding again. Failures of prepare, bind and step go to the Database, which must
 * outlive the statement because only a pointer to it is kept. Column readers report no errors and
 * need a current row.
 */
#include "Statement.h"

#include "Database.h"
#include "DbError.h"
#include "SqlDate.h"

#include <sqlite3.h>

Statement::Statement(Database &db, const QString &sql) : m_db(&db)
{
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db.handle(), utf8.constData(), int(utf8.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        // The destructor does not run when a constructor throws, so the handle is released here
        // before the error is raised.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        db.raise(QStringLiteral("prepare [") + sql + QStringLiteral("]"));
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement &&other) noexcept : m_db(other.m_db), m_stmt(other.m_stmt)
{
    // Leaves a single owner of the handle; finalizing the null left in the moved-from object does
    // nothing.
    other.m_stmt = nullptr;
}

void Statement::check(int rc, const char *what) const
{
    if (rc != SQLITE_OK)
        m_db->raise(QString::fromLatin1(what));
}

int Statement::indexOf(const char *name) const
{
    const int index = sqlite3_bind_parameter_index(m_stmt, name);
    // SQLite numbers parameters from 1 and returns 0 for an unknown name, so a misspelt name fails
    // here instead of leaving a parameter unbound.
    if (index == 0)
        throw DbError(std::string("no parameter named ") + name, SQLITE_RANGE);
    return index;
}

Statement &Statement::bind(int index, const QVariant &value)
{
    // Tested before the type, because a null QVariant can still carry one and would otherwise be
    // stored as zero or as empty text.
    if (!value.isValid() || value.isNull())
        return bindNull(index);
    int rc = SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because the local bytes
        // are gone before the statement runs.
        rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QDateTime:
        // Without this case a date-time would fall to the default and be stored as text, and would
        // not compare with the Julian numbers of other rows.
        return bindDateTime(index, value.toDateTime());
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        rc = sqlite3_bind_text64(m_stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
        break;
    }
    }
    check(rc, "bind");
    return *this;
}

Statement &Statement::bind(const char *name, const QVariant &value)
{
    return bind(indexOf(name), value);
}

Statement &Statement::bindNull(int index)
{
    check(sqlite3_bind_null(m_stmt, index), "bind");
    return *this;
}

Statement &Statement::bindDateTime(int index, const QDateTime &when)
{
    if (!when.isValid())
        return bindNull(index);
    check(sqlite3_bind_double(m_stmt, index, SqlDate::toJulian(when)), "bind");
    return *this;
}

Statement &Statement::bindDateTime(const char *name, const QDateTime &when)
{
    return bindDateTime(indexOf(name), when);
}

bool Statement::step()
{
    // Counts steps, not statements run: a query read to its end over two rows adds three.
    m_db->countStatement();
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // There is no return after this call, so raise() must leave by an exception.
    m_db->raise(QStringLiteral("step"));
}

void Statement::exec()
{
    while (step()) {
    }
}

void Statement::reset()
{
    // The result is ignored because it repeats the error of the last step, which step() has
    // already raised. SQLite keeps bindings across a reset, so they are cleared separately; a
    // parameter not bound again is then NULL.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int col) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, col));
}

bool Statement::isNull(int col) const
{
    return sqlite3_column_type(m_stmt, col) == SQLITE_NULL;
}

qint64 Statement::int64(int col) const
{
    // NULL reads as 0 here and as 0.0 in real(); isNull() tells them apart.
    return sqlite3_column_int64(m_stmt, col);
}

double Statement::real(int col) const
{
    return sqlite3_column_double(m_stmt, col);
}

QString Statement::text(int col) const
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, col));
    // The text is fetched before its length, since the fetch may convert the value and the length
    // must be that of the UTF-8 form.
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, col)) : QString();
}

QByteArray Statement::blob(int col) const
{
    const auto *p = static_cast<const char *>(sqlite3_column_blob(m_stmt, col));
    // SQLite returns a null pointer for an empty blob as well as for NULL, so both give the same
    // empty array.
    return p ? QByteArray(p, sqlite3_column_bytes(m_stmt, col)) : QByteArray();
}

QVariant Statement::value(int col) const
{
    // The type is read before the value, because SQLite leaves it undefined after a conversion.
    switch (sqlite3_column_type(m_stmt, col)) {
    case SQLITE_INTEGER:
        return QVariant(int64(col));
    case SQLITE_FLOAT:
        return QVariant(real(col));
    case SQLITE_TEXT:
        return QVariant(text(col));
    case SQLITE_BLOB:
        return QVariant(blob(col));
    default:
        return QVariant();
    }
}

QDateTime Statement::dateTime(int col) const
{
    switch (sqlite3_column_type(m_stmt, col)) {
    case SQLITE_NULL:
        return QDateTime();
    case SQLITE_TEXT:
        return SqlDate::fromText(text(col));
    default:
        // Integers take this path too: 2451545 reads as noon on 2000-01-01.
        return SqlDate::fromJulian(real(col));
    }
}

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

struct sqlite3_stmt;
class Database;

// A prepared statement with bound values only; finalized when it goes out of scope.
// Parameters are bound by position (1-based) or by name (":name"); date-times go through
// bindDateTime so that every write path stores the same REAL Julian day number.
class Statement
{
public:
    Statement(Database &db, const QString &sql);
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&) = delete;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int index, const QVariant &value);
    Statement &bind(const char *name, const QVariant &value);
    Statement &bindNull(int index);
    Statement &bindDateTime(int index, const QDateTime &when);
    Statement &bindDateTime(const char *name, const QDateTime &when);

    // Steps once: true while a row is available, false when done.
    bool step();
    // Runs a statement that returns no rows.
    void exec();
    void reset();

    int columnCount() const;
    QString columnName(int col) const;
    bool isNull(int col) const;
    qint64 int64(int col) const;
    int integer(int col) const { return static_cast<int>(int64(col)); }
    double real(int col) const;
    QString text(int col) const;
    QByteArray blob(int col) const;
    QVariant value(int col) const;
    // A column holding a Julian day number, as a local date-time (invalid when null).
    QDateTime dateTime(int col) const;

private:
    int indexOf(const char *name) const;
    void check(int rc, const char *what) const;

    Database *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

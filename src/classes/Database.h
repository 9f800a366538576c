#pragma once

#include <QString>

struct sqlite3;
class Statement;

// One SQLite connection, owned for its lifetime (RAII). Every statement of the application runs
// through here; errors are raised as DbError. Opened with the engine's defaults: no pragma is set,
// so foreign-key clauses stay unenforced and nothing cascades.
class Database
{
public:
    enum class OpenMode
    {
        ReadWriteCreate,
        ReadWrite,
        ReadOnly
    };

    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    void open(const QString &path, OpenMode mode = OpenMode::ReadWriteCreate);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }

    // Runs one or more statements that take no bound values (schema steps, constant texts).
    void exec(const QString &sql);
    Statement prepare(const QString &sql);

    qint64 lastInsertId() const;
    int changes() const;
    bool inTransaction() const;

    sqlite3 *handle() const { return m_db; }

    // Fault injection for tests: the Nth statement prepared or executed from now on fails
    // (1 = the next one). 0 switches it off.
    void failAfterStatements(int n) { m_failCountdown = n; }
    void countStatement();

    [[noreturn]] void raise(const QString &what) const;

private:
    sqlite3 *m_db = nullptr;
    QString m_path;
    int m_failCountdown = 0;
};

#pragma once

#include <QString>
#include <QTemporaryFile>

// A backup taken in for a restore. The chosen file is only ever read: it is copied next to the live
// database file, and the checks, the version test and the migration all work on that copy, which
// replaces the live file by one rename once it has passed them. Until then the live database, the
// shared connection and the chosen file stay exactly as they were. The copy is removed when the
// object goes, unless it has become the live database.
class RestoreCopy
{
public:
    // Copies the chosen file beside the live one; raises std::runtime_error when it cannot.
    explicit RestoreCopy(const QString &chosen);
    ~RestoreCopy();
    RestoreCopy(const RestoreCopy &) = delete;
    RestoreCopy &operator=(const RestoreCopy &) = delete;

    QString path() const { return m_file.fileName(); }

    // Raises DbError unless the copy opens as SQLite, PRAGMA integrity_check answers "ok" and it has
    // a config table.
    void verify() const;
    // "no", "upgrade" or "downgrade" (Version::db_needs_migration of the copy).
    QString needsMigration() const;
    // Brings the copy to the current schema (Version::adapt_db_to_sw): 0 on success, -1 on failure.
    // A copy that cannot be opened raises DbError.
    int migrate();
    // Removes stagione_open from the copy, so that the next start opens no season.
    void forgetOpenSeason();

    // Closes the shared connection and renames the copy over the live database file, which is
    // replaced whole or not at all; raises std::runtime_error when the rename fails.
    void install();

private:
    QTemporaryFile m_file;
};

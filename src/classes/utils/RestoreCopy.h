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
    // Whether the file begins as every SQLite database file does (its magic text and a page size the
    // engine accepts); read from its first 100 bytes only.
    static bool hasSqliteHeader(const QString &path);

    // Copies the chosen file beside the live one. Raises DbError, before anything is copied, for a
    // file that is no SQLite database, and std::runtime_error when the copy cannot be made.
    explicit RestoreCopy(const QString &chosen);
    ~RestoreCopy();
    RestoreCopy(const RestoreCopy &) = delete;
    RestoreCopy &operator=(const RestoreCopy &) = delete;

    QString path() const { return m_file.fileName(); }

    // Raises DbError unless the copy opens as SQLite, PRAGMA integrity_check answers "ok", it stores a
    // schema version this software knows or a newer one, and (for a version it knows) it holds every
    // table and column of that version's schema. Run again after a migration, it checks the copy
    // against the current schema.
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

#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class Database;

// The software version, the schema version it needs and the steps that bring a database of any
// earlier version up to it. Start-up creates and migrates the shared database through here; the
// restore checks and migrates a backup file on a connection of its own. Class-level only.
class Version
{
public:
    Version() = delete;

    // Major, minor and patch texts; shown joined by points.
    static const QStringList SW_VERSION;
    // Schema version needed by each "major.minor" software version.
    static const QMap<QString, int> sw_db_map;

    // The schema version this software needs (sw_db_map of the first two parts of SW_VERSION).
    static int targetVersion();

    // Creates the tables of version 0 on the shared connection in one transaction and stores
    // screenshot_quality "70". Gives false when creation failed; then nothing of it is kept, and a
    // database file left without any content is removed so that the next start creates it again.
    static bool initDB();

    // Brings the database to targetVersion() in one transaction. An empty file means the shared
    // database; otherwise that file is opened (never created) on a connection of its own.
    // 0 on success (or nothing to do), -1 on failure with the database unchanged. The connection is
    // closed afterwards, except after an error outside the steps. A file that cannot be opened
    // raises DbError.
    static int adapt_db_to_sw(const QString &file = QString());

    // "no", "upgrade" or "downgrade" for the stored version of the file against targetVersion().
    // Never creates the file; a missing file, a file that is not a database or one without a config
    // table raises DbError.
    static QString db_needs_migration(const QString &file);

    // Creates the indexes of the season, match and training columns where missing, in one
    // transaction. They are not part of any schema version: db_version stays as it is, and a file
    // without them (an older one, a backup from another installation) is just as valid. False when
    // they could not be created; never raises.
    static bool ensureIndexes(Database &db);

    // What the schema of that version (0 to targetVersion()) has and the database lacks: each
    // missing table by its name, each missing column as "table.column"; empty when it holds them all.
    // Raises DbError for a version outside that range or when the database cannot be read.
    static QStringList schemaGaps(Database &db, int version);
    // The schema version the database's configuration stores (0 when it stores none).
    static int storedVersion(Database &db);

    // The data step of start-up: creates the shared database when its file is missing or holds no
    // table at all, migrates it and gives it its indexes. 0 when the database is ready, -1 otherwise;
    // never raises.
    static int prepareDatabase();

private:
    static bool runSteps(Database &db, int from, int to);
};

#pragma once

#include <QDateTime>
#include <QString>

// Backups of the database file: their default name, the rule for a name the coach types, and the
// copy itself. Class-level only; the backup page calls it, and the restore's checked copy
// (RestoreCopy) copies through the same routine.
//
// A copy is written to a temporary file beside its target and renamed into place once every byte
// is on disk, so a failed copy leaves the target exactly as it was (missing, or the older file).
// Failures raise std::runtime_error with the reason.
class DbBackup
{
public:
    DbBackup() = delete;

    static const QString EXTENSION;   // ".db", added to the typed name
    static const QString NAME_SUFFIX; // "_backup_orvalda", after the date of the default name

    // The date as "yyyy.MM.dd" followed by NAME_SUFFIX: 2016.03.05_backup_orvalda.
    static QString defaultName(const QDateTime &when);

    // A typed name is a file name inside the shown folder: it must not be empty and must hold no
    // folder separator and no "..", so the backup can never land anywhere else; nor may it begin
    // with a point, which would make a hidden file that neither browser lists. Names of blanks only
    // and names holding a control character (a line break, a tab, NUL) are refused too.
    static bool isValidName(const QString &name);
    // The backup file for a valid name: the name with EXTENSION, directly in the folder.
    static QString target(const QString &folder, const QString &name);

    // Closes the shared connection (the next data access opens it again) and copies the live
    // database file byte for byte onto the target, replacing it.
    static void backup(const QString &target);

    // Copies a file onto another through a temporary file renamed into place.
    static void copyFile(const QString &source, const QString &destination);

    // Fault injection for tests: the next copies fail once this many bytes are written
    // (a negative number switches it off).
    static void failCopyAfterBytes(qint64 bytes);
};

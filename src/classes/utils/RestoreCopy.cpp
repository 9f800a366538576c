/*
 * Takes a backup through a restore as a temporary copy in the live database's folder. The
 * constructor checks the header and makes the copy; verify, needsMigration, migrate and
 * forgetOpenSeason then each work on it by path, and install renames it over the live file.
 * install runs no checks of its own, so the caller must call verify first, and again after
 * migrate. Failures surface as exceptions, except that migrate also returns a code.
 */
#include "RestoreCopy.h"

#include "App.h"
#include "Database.h"
#include "DbError.h"
#include "Statement.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "utils/DbBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {
std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdU16String());
}
} // namespace

bool RestoreCopy::hasSqliteHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return false;
    // The cast to quint8 keeps bytes from 0x80 up from turning negative where char is signed.
    const auto byte = [&](int i) { return quint8(header.at(i)); };
    // The page size is a power of two from 512 to 32768, or 1 for 65536; the payload fractions are fixed.
    const int pageSize = byte(16) << 8 | byte(17);
    // The size is stored high byte first: bytes 0x10 and 0x00 give 4096, and 4096 & 4095 is 0, so
    // it passes; 6000 has several bits set and fails.
    const bool pageOk = pageSize == 1 || (pageSize >= 512 && pageSize <= 32768 && (pageSize & (pageSize - 1)) == 0);
    return pageOk && byte(21) == 64 && byte(22) == 32 && byte(23) == 32;
}

RestoreCopy::RestoreCopy(const QString &chosen)
{
    // Anything else is refused before it costs a copy of however many bytes it has.
    if (!hasSqliteHeader(chosen))
        throw DbError("not a SQLite database: " + chosen.toStdString());
    const QFileInfo live(App::getDbFile());
    QDir().mkpath(live.absolutePath());
    // Sharing the live file's folder keeps the later rename within one file system, where it can
    // replace the file in one step.
    m_file.setFileTemplate(live.absoluteFilePath() + QStringLiteral(".restore-XXXXXX"));
    if (!m_file.open())
        throw std::runtime_error("cannot create the restore copy: " + m_file.errorString().toStdString());
    // Closing keeps the file and its name; it is removed only when m_file is destroyed.
    m_file.close();
    DbBackup::copyFile(chosen, m_file.fileName());
}

RestoreCopy::~RestoreCopy() = default;

void RestoreCopy::verify() const
{
    Database db;
    db.open(path(), Database::OpenMode::ReadOnly);
    {
        Statement check = db.prepare(QStringLiteral("PRAGMA integrity_check"));
        // No result row gives an empty answer, which fails the comparison below.
        const QString answer = check.step() ? check.text(0) : QString();
        if (answer != QLatin1String("ok"))
            throw DbError("integrity check failed: " + answer.toStdString());
    }
    Statement config =
        db.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'config'"));
    if (!config.step() || config.int64(0) == 0)
        throw DbError("no config table");
    // A newer version's schema is not ours to judge: the version check refuses it.
    const int version = Version::storedVersion(db);
    if (version < 0)
        throw DbError("no schema version " + std::to_string(version));
    if (version > Version::targetVersion())
        return;
    const QStringList gaps = Version::schemaGaps(db, version);
    if (!gaps.isEmpty())
        throw DbError("incomplete schema, missing " + gaps.join(QStringLiteral(", ")).toStdString());
}

QString RestoreCopy::needsMigration() const
{
    return Version::db_needs_migration(path());
}

int RestoreCopy::migrate()
{
    return Version::adapt_db_to_sw(path());
}

void RestoreCopy::forgetOpenSeason()
{
    Database db;
    db.open(path(), Database::OpenMode::ReadWrite);
    DaoConfig::remove_config(QStringLiteral("stagione_open"), &db);
}

void RestoreCopy::install()
{
    // The connection is closed before the rename, so it is already closed if the rename fails and
    // this throws.
    App::closeConnection();
    std::error_code error;
    std::filesystem::rename(fsPath(path()), fsPath(App::getDbFile()), error);
    if (error)
        throw std::runtime_error("cannot replace the database file: " + error.message());
    // The copy now is the live database: it must outlive this object.
    m_file.setAutoRemove(false);
}

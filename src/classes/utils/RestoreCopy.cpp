#include "RestoreCopy.h"

#include "App.h"
#include "Database.h"
#include "DbError.h"
#include "Statement.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "utils/DbBackup.h"

#include <QDir>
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

RestoreCopy::RestoreCopy(const QString &chosen)
{
    const QFileInfo live(App::getDbFile());
    QDir().mkpath(live.absolutePath());
    m_file.setFileTemplate(live.absoluteFilePath() + QStringLiteral(".restore-XXXXXX"));
    if (!m_file.open())
        throw std::runtime_error("cannot create the restore copy: " + m_file.errorString().toStdString());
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
        const QString answer = check.step() ? check.text(0) : QString();
        if (answer != QLatin1String("ok"))
            throw DbError("integrity check failed: " + answer.toStdString());
    }
    Statement config =
        db.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'config'"));
    if (!config.step() || config.int64(0) == 0)
        throw DbError("no config table");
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
    App::closeConnection();
    std::error_code error;
    std::filesystem::rename(fsPath(path()), fsPath(App::getDbFile()), error);
    if (error)
        throw std::runtime_error("cannot replace the database file: " + error.message());
    // The copy now is the live database: it must outlive this object.
    m_file.setAutoRemove(false);
}

/*
 * Builds backup file names and replaces a file with a byte copy of another. A typed name goes
 * through isValidName, then target turns it into a path, and backup closes the connection before
 * handing the live file to copyFile. The steps are not chained here: neither target nor backup
 * checks the name again, so callers must do that first.
 */
#include "DbBackup.h"

#include "App.h"
#include "utils/DateUtility.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>

const QString DbBackup::EXTENSION = QStringLiteral(".db");
const QString DbBackup::NAME_SUFFIX = QStringLiteral("_backup_orvalda");

namespace {
// Process-wide and not reset after a failure, so it acts on every later copyFile until
// failCopyAfterBytes sets a negative number.
qint64 g_failAfterBytes = -1;
constexpr qint64 ChunkSize = 1 << 20;

[[noreturn]] void fail(const QString &what, const QString &reason)
{
    throw std::runtime_error((what + QStringLiteral(": ") + reason).toStdString());
}
} // namespace

// An invalid date leaves NAME_SUFFIX alone as the name. Two backups on one day get the same name,
// so the second would replace the first in the same folder.
QString DbBackup::defaultName(const QDateTime &when)
{
    return DateUtility::dataToStr(when, QStringLiteral("yyyy.MM.dd")) + NAME_SUFFIX;
}

bool DbBackup::isValidName(const QString &name)
{
    if (name.trimmed().isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QStringLiteral("..")))
        return false;
    // A line break or another control character makes a name that no list shows as it is.
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString DbBackup::target(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name + EXTENSION);
}

void DbBackup::backup(const QString &target)
{
    // Must come before the copy, so the shared connection no longer holds the file while it is
    // read.
    App::closeConnection();
    copyFile(App::getDbFile(), target);
}

void DbBackup::copyFile(const QString &source, const QString &destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        fail(source, in.errorString());
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        fail(destination, out.errorString());
    qint64 written = 0;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(ChunkSize);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            fail(source, in.errorString());
        // With a limit of 1500000 and a 2 MiB source, the first chunk of 1048576 passes; the
        // second would exceed the limit, so 451424 more bytes are written before cancelling.
        if (g_failAfterBytes >= 0 && written + chunk.size() > g_failAfterBytes) {
            out.write(chunk.left(g_failAfterBytes - written));
            out.cancelWriting();
            fail(destination, QStringLiteral("injected write failure"));
        }
        if (out.write(chunk) != chunk.size())
            fail(destination, out.errorString());
        written += chunk.size();
    }
    // Dropping an uncommitted QSaveFile removes its temporary file: the destination is untouched.
    if (!out.commit())
        fail(destination, out.errorString());
}

void DbBackup::failCopyAfterBytes(qint64 bytes)
{
    g_failAfterBytes = bytes;
}

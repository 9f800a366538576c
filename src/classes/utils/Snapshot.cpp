#include "Snapshot.h"

#include "dao/DaoConfig.h"
#include "utils/JpegEncoder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {
const QString Extension = QStringLiteral(".jpg");

// The bytes go to a hidden file beside the target, which is renamed over it only once they are all
// written and closed: a failed write leaves the earlier picture (or none) under the name, never a
// broken one. Unlike QSaveFile this does not wait for the disk to confirm (fdatasync), which would
// hold the screen for many milliseconds on every save; the replace-by-rename is the file system's.
// The hidden file has a short name of its own: one built from the target's would pass the file
// system's 255 bytes for targets that fit.
bool writeIntoPlace(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.snapshot-XXXXXX"));
    if (!temp.open() || temp.write(bytes) != bytes.size() || !temp.flush()) {
        qDebug().noquote() << "snapshot: cannot write" << path << temp.errorString();
        return false;
    }
    temp.close();
    if (temp.error() != QFileDevice::NoError) {
        qDebug().noquote() << "snapshot: cannot write" << path << temp.errorString();
        return false;
    }
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temp.fileName()).toStdString(), QFile::encodeName(path).toStdString(),
                            error);
    if (error) {
        qDebug().noquote() << "snapshot: cannot write" << path << QString::fromStdString(error.message());
        return false;
    }
    temp.setAutoRemove(false);
    // QTemporaryFile makes its file readable by its owner only; a picture is an ordinary file.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
    return true;
}

bool startsWith(const QString &name, const char *prefix)
{
    return name.startsWith(QLatin1String(prefix), Qt::CaseSensitive);
}
} // namespace

int Snapshot::quality()
{
    try {
        bool ok = false;
        const int q = DaoConfig::get_config(QStringLiteral("screenshot_quality")).toInt(&ok);
        return ok ? q : 0;
    } catch (const std::exception &e) {
        // A store that cannot be read counts as a missing value: the picture is still written.
        qDebug() << "screenshot_quality:" << e.what();
        return 0;
    }
}

bool Snapshot::isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

std::optional<QString> Snapshot::save_bitmapdata(const QImage &picture, const QString &folder, const QString &name)
{
    if (!isPlainName(name)) {
        qDebug().noquote() << "snapshot: refused name" << name;
        return std::nullopt;
    }
    const QByteArray bytes = JpegEncoder::encode(picture, quality());
    if (bytes.isEmpty())
        return std::nullopt;
    const QString path = QDir(folder).absoluteFilePath(name + Extension);
    if (!writeIntoPlace(path, bytes))
        return std::nullopt;
    return QDir::toNativeSeparators(path);
}

bool Snapshot::exists(const QString &folder, const QString &name)
{
    if (!isPlainName(name))
        return false;
    const QDir dir(folder);
    return QFileInfo(dir.filePath(name + Extension)).isFile() ||
           QFileInfo(dir.filePath(name + QStringLiteral(".jpeg"))).isFile();
}

bool Snapshot::isPartita(const QString &name)
{
    return startsWith(name, "P");
}

bool Snapshot::isAllenamento(const QString &name)
{
    return startsWith(name, "A");
}

bool Snapshot::isValutaz(const QString &name)
{
    return startsWith(name, "Voti_") || startsWith(name, "ValutaGlobale");
}

bool Snapshot::isTest(const QString &name)
{
    return startsWith(name, "Test");
}

bool Snapshot::isStatGiocatori(const QString &name)
{
    return startsWith(name, "Stat_giocatori");
}

bool Snapshot::isStatAllenamenti(const QString &name)
{
    return startsWith(name, "Stat_allenamenti");
}

bool Snapshot::isStatPartite(const QString &name)
{
    return startsWith(name, "Stat_partite");
}

bool Snapshot::isStatGiocatore(const QString &name)
{
    return startsWith(name, "Scheda");
}

bool Snapshot::isRosa(const QString &name)
{
    return startsWith(name, "giocatori");
}

#include "Snapshot.h"

#include "App.h"
#include "utils/JpegEncoder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {
const QString Extension = QStringLiteral(".jpg");

bool startsWith(const QString &name, const char *prefix)
{
    return name.startsWith(QLatin1String(prefix), Qt::CaseSensitive);
}
} // namespace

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
    const QByteArray bytes = JpegEncoder::encode(picture, App::jpegQuality());
    if (bytes.isEmpty())
        return std::nullopt;
    const QString path = QDir(folder).absoluteFilePath(name + Extension);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qDebug().noquote() << "snapshot: cannot write" << path << file.errorString();
        return std::nullopt;
    }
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

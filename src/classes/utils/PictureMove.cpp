/*
 * Moves picture files by a single file system rename and reports the outcome as an optional
 * QFileInfo. replace and moveTo differ in what they accept at the target: the first overwrites a
 * file, the second wants a free path. moveWithAttachments runs one of them, then updates the
 * attachment references through DaoAllenamento, and renames the picture back if that update
 * throws.
 */
#include "PictureMove.h"

#include "dao/DaoAllenamento.h"
#include "utils/FileManager.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>

namespace {
bool renameFile(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error);
    if (error) {
        qDebug().noquote() << "picture: cannot move" << from << "to" << to << QString::fromStdString(error.message());
        return false;
    }
    return true;
}

bool sameFile(const QFileInfo &file, const QString &target)
{
    // The existence test is needed because canonicalFilePath is empty for a missing file, so two
    // missing files would compare equal.
    const QFileInfo t(target);
    return t.exists() && file.canonicalFilePath() == t.canonicalFilePath();
}
} // namespace

bool PictureMove::hasRoomFor(const QFileInfo &file)
{
    // A new QFileInfo is built from the path so that the size is not one cached in the caller's
    // object. A 3 MB picture needs more than 6 MB free.
    return 2 * QFileInfo(file.absoluteFilePath()).size() < FileManager::getFreeSpace();
}

std::optional<QFileInfo> PictureMove::replace(const QFileInfo &file, const QString &target)
{
    if (!QFileInfo(file.absoluteFilePath()).isFile())
        return std::nullopt;
    // Canonical paths resolve symbolic links, so a target that reaches the same file by another
    // route also counts as the file itself.
    if (sameFile(file, target))
        return QFileInfo(file.absoluteFilePath());
    // A folder of that name would swallow the picture or refuse it: no rename onto a folder.
    if (QFileInfo(target).isDir() || !renameFile(file.absoluteFilePath(), target))
        return std::nullopt;
    return QFileInfo(target);
}

std::optional<QFileInfo> PictureMove::moveTo(const QFileInfo &file, const QString &target)
{
    if (!QFileInfo(file.absoluteFilePath()).isFile() || QFileInfo::exists(target))
        return std::nullopt;
    if (!renameFile(file.absoluteFilePath(), target))
        return std::nullopt;
    return QFileInfo(target);
}

std::optional<QFileInfo> PictureMove::moveWithAttachments(const QFileInfo &file, const QString &target, bool replace)
{
    const QString from = file.absoluteFilePath();
    const QString vecchio = DaoAllenamento::riferimentoAllegato(from);
    const std::optional<QFileInfo> moved =
        replace ? PictureMove::replace(file, target) : PictureMove::moveTo(file, target);
    if (!moved)
        return std::nullopt;
    const QString nuovo = DaoAllenamento::riferimentoAllegato(moved->absoluteFilePath());
    // An unchanged reference leaves nothing to update in the database, as when the target was the
    // file itself.
    if (nuovo == vecchio)
        return moved;
    try {
        DaoAllenamento::updateNomeAllegato(vecchio, nuovo);
        return moved;
    } catch (const std::exception &e) {
        qDebug() << "picture: attachments not moved:" << e.what();
    }
    // Back under the old name, which nothing has taken meanwhile.
    if (!renameFile(moved->absoluteFilePath(), from))
        qDebug().noquote() << "picture: left at" << moved->absoluteFilePath();
    return std::nullopt;
}

QString PictureMove::jpgBeside(const QFileInfo &file, const QString &name)
{
    return QDir(file.absolutePath()).filePath(name + QStringLiteral(".jpg"));
}

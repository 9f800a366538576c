#pragma once

#include <QFileInfo>
#include <QString>

#include <optional>

// Renames and moves the galleries' picture files. Each change is one rename of the file system, which
// replaces a file of the new name in the same step: a picture is never deleted first and moved after,
// so a refused change leaves both files as they were. Class-level only; nothing here raises.
class PictureMove
{
public:
    PictureMove() = delete;

    // Whether the documents volume has room for the file: twice its size below the free space.
    static bool hasRoomFor(const QFileInfo &file);

    // The file under the target path, replacing a file there. A target that is the file itself leaves
    // it untouched. nullopt when the file system refuses.
    static std::optional<QFileInfo> replace(const QFileInfo &file, const QString &target);

    // The file under the target path, only when nothing lies there yet; nullopt otherwise or when the
    // file system refuses.
    static std::optional<QFileInfo> moveTo(const QFileInfo &file, const QString &target);

    // An exercise picture moved (replace) or moved only onto a free name, with the training attachments
    // that name it pointed at its new path. When the attachments cannot follow, the picture goes back
    // under its old name, so picture and attachments stay as they were; nullopt then, and when the
    // file system refuses the move.
    static std::optional<QFileInfo> moveWithAttachments(const QFileInfo &file, const QString &target, bool replace);

    // The path of name + ".jpg" in the file's own folder.
    static QString jpgBeside(const QFileInfo &file, const QString &name);
};

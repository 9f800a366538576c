#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Writes report pictures as JPEG files (".jpg" after the given name) at the quality stored under
// screenshot_quality, read again at every save, and tells the kinds of saved report pictures apart
// by their names. Used by the snapshot popups of report pages and boards (through SnapshotCapture,
// which turns a view into a picture), the gallery popups (names only) and the photo writers.
//
// A picture is written to a temporary file that is renamed into place, so a failed write never
// leaves a broken picture under the final name; the failure comes back as nullopt and callers tell
// the coach. A name is a plain file name: one with a folder separator, or "." or "..", is refused.
class Snapshot
{
public:
    Snapshot() = delete;

    // The full native path of the file written, or nullopt when nothing was written.
    static std::optional<QString> save_bitmapdata(const QImage &picture, const QString &folder, const QString &name);
    // True when the folder holds name + ".jpg" or name + ".jpeg".
    static bool exists(const QString &folder, const QString &name);

    // The JPEG quality stored under screenshot_quality, read at every call; a missing or unreadable
    // value counts as 0, which the encoder raises to its lowest quality.
    static int quality();

    // False for a name that could reach outside its folder (separators, ".", "..") or is empty.
    static bool isPlainName(const QString &name);

    static bool isPartita(const QString &name);
    static bool isAllenamento(const QString &name);
    static bool isValutaz(const QString &name);
    static bool isTest(const QString &name);
    static bool isStatGiocatori(const QString &name);
    static bool isStatAllenamenti(const QString &name);
    static bool isStatPartite(const QString &name);
    static bool isStatGiocatore(const QString &name);
    static bool isRosa(const QString &name);
};

#pragma once

#include <QImage>
#include <QString>

#include <optional>

class QWidget;

// Writes report pictures as JPEG files (".jpg" after the given name) at the quality stored under
// screenshot_quality, read again at every save, and tells the kinds of saved report pictures apart
// by their names. Used by the snapshot popups of report pages and boards, the gallery popups
// (names only) and the photo writers.
//
// A picture is written to a temporary file that is renamed into place, so a failed write never
// leaves a broken picture under the final name; the failure comes back as nullopt and callers tell
// the coach. A name is a plain file name: one with a folder separator, or "." or "..", is refused.
class Snapshot
{
public:
    Snapshot() = delete;

    // Captures the whole view on opaque white at its own coordinates and writes it; the full native
    // path of the file, or nullopt when nothing was written. Lives in the UI library (it needs widgets).
    static std::optional<QString> save(QWidget *view, const QString &folder, const QString &name, bool whole = true);
    // The view as save() encodes it: its size, white where it paints nothing. UI library.
    static QImage capture(QWidget *view);

    static std::optional<QString> save_bitmapdata(const QImage &picture, const QString &folder, const QString &name);
    // True when the folder holds name + ".jpg" or name + ".jpeg".
    static bool exists(const QString &folder, const QString &name);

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

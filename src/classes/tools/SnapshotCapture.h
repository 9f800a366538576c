#pragma once

#include <QImage>
#include <QString>

#include <optional>

class QWidget;

// Turns a report page or a board into a picture and hands it to Snapshot, which writes it. The
// snapshot popups of report pages and boards call it; it is the widget side of Snapshot.
class SnapshotCapture
{
public:
    SnapshotCapture() = delete;

    // The view as save() encodes it: its size, white where it paints nothing.
    static QImage capture(QWidget *view);
    // Captures the whole view on opaque white at its own coordinates and writes it; the full native
    // path of the file, or nullopt when nothing was written.
    static std::optional<QString> save(QWidget *view, const QString &folder, const QString &name, bool whole = true);
};

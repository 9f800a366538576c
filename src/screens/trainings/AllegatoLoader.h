#pragma once

#include <QFuture>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QObject;

// Shows the pictures attached to a training (the phases tab's thumbnails, the report's attachment
// pages) without holding up the screen: the file is read, decoded and fitted into its box away from
// the user-interface thread, and the result comes back on that thread. A load belongs to the object
// that asked for it: once that object is gone, nothing is delivered.
class AllegatoLoader
{
public:
    AllegatoLoader() = delete;

    // A null picture: the file could not be read or is not a picture.
    using Done = std::function<void(const QImage &picture)>;
    // Where the work runs; the thread pool unless a test holds the loads to finish them when it wants.
    using Runner = std::function<QFuture<QImage>(const QString &path, QSize box)>;

    static void load(const QString &path, QSize box, QObject *owner, Done done);
    // The picture fitted into the box with its proportions kept, centred by the caller; on the calling thread.
    static QImage read(const QString &path, QSize box);

    // An empty runner puts the thread pool back.
    static void setRunner(Runner runner);
};

/*
 * Decodes a picture off the calling thread and hands it to a callback. load uses the runner set
 * with setRunner or else inPool, whose task calls read; a QFutureWatcher then reports the end of
 * the work.
 */
#include "AllegatoLoader.h"

#include "screens/galleries/Popup_allega_esercizio.h"
#include "utils/ErrorGuard.h"
#include "utils/PictureDecoder.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace {
AllegatoLoader::Runner &runner()
{
    static AllegatoLoader::Runner r;
    return r;
}

QFuture<QImage> inPool(const QString &path, QSize box)
{
    // QPromise cannot be copied; the shared pointer makes the lambda copyable and keeps the
    // promise alive until the task ends.
    auto promise = std::make_shared<QPromise<QImage>>();
    QFuture<QImage> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, path, box] {
        promise->addResult(AllegatoLoader::read(path, box));
        promise->finish();
    });
    return future;
}
} // namespace

QImage AllegatoLoader::read(const QString &path, QSize box)
{
    const QImage picture = PictureDecoder::fromFile(path);
    // An empty box means no scaling: the picture comes back at its full size.
    if (picture.isNull() || box.isEmpty())
        return picture;
    return picture.scaled(Popup_allega_esercizio::fitInside(picture.size(), box), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

void AllegatoLoader::load(const QString &path, QSize box, QObject *owner, Done done)
{
    // The watcher is the owner's child: deleting the owner deletes it, and what it would still
    // have delivered with it.
    auto *watcher = new QFutureWatcher<QImage>(owner);
    QObject::connect(watcher, &QFutureWatcher<QImage>::finished, watcher, [watcher, done = std::move(done)] {
        // A future can finish without a result, for example when cancelled; the callback then gets
        // a null picture.
        const QImage picture = watcher->future().resultCount() > 0 ? watcher->result() : QImage();
        watcher->deleteLater();
        ErrorGuard::run("AllegatoLoader::done", [&] { done(picture); });
    });
    // Set after the connection, so that a future that is already finished is still reported.
    watcher->setFuture(runner() ? runner()(path, box) : inPool(path, box));
}

void AllegatoLoader::setRunner(Runner r)
{
    runner() = std::move(r);
}

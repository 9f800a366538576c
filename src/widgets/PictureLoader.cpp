/*
 * Hands a path to a pool thread and brings the result back through a future watcher living on the
 * loader's thread. The worker captures no pointer to the loader, so it can outlast it. cancel()
 * does not stop the work; it removes the one who listens.
 */
#include "PictureLoader.h"

#include "utils/PictureDecoder.h"
#include "widgets/FullscreenCover.h"

#include <QFile>
#include <QPromise>
#include <QThreadPool>

#include <memory>

PictureLoader::PictureLoader(QSize box, QObject *parent) : QObject(parent), m_box(box) {}

void PictureLoader::cancel()
{
    // The watcher goes, and with it whatever the worker would still deliver.
    delete m_watcher.data();
}

void PictureLoader::load(const QString &path)
{
    cancel();
    auto *watcher = new QFutureWatcher<Result>(this);
    m_watcher = watcher;
    // Connected before setFuture(), so that a quick finish is not missed.
    connect(watcher, &QFutureWatcher<Result>::finished, this, [this, watcher] {
        const Result result = watcher->future().resultCount() > 0 ? watcher->result() : Result();
        watcher->deleteLater();
        emit loaded(result.read, result.picture, result.preview);
    });
    // Shared because QPromise cannot be copied, while the pool's function object must be copyable.
    auto promise = std::make_shared<QPromise<Result>>();
    watcher->setFuture(promise->future());
    promise->start();
    const QSize box = m_box;
    QThreadPool::globalInstance()->start([promise, path, box] {
        Result result;
        QFile in(path);
        if (in.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = in.readAll();
            // An error midway counts as unread, so a partly read file is not decoded.
            result.read = in.error() == QFileDevice::NoError;
            if (result.read)
                result.picture = PictureDecoder::fromBytes(bytes);
            if (!result.picture.isNull())
                result.preview = result.picture.scaled(FullscreenCover::fitInside(result.picture.size(), box),
                                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        promise->addResult(result);
        promise->finish();
    });
}

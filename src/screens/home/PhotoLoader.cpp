/*
 * Reading and decoding run on the thread pool, and two future watchers turn their ends into
 * signals. The loader does not chain the steps: whoever receives bytesRead must pass the bytes to
 * decode.
 */
#include "PhotoLoader.h"

#include "utils/PictureDecoder.h"

#include <QFile>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace {
// Runs the work on the shared thread pool and gives its result as a future.
template <typename T, typename Work> QFuture<T> inBackground(Work work)
{
    // QPromise can only be moved, while the pool's start takes a copyable callable, so the promise
    // is shared.
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
        promise->addResult(work());
        promise->finish();
    });
    return future;
}
} // namespace

PhotoLoader::PhotoLoader(QObject *parent) : QObject(parent)
{
    connect(&m_reading, &QFutureWatcher<Read>::finished, this, [this] {
        // A future can finish without a result, when cancelled for instance, and asking it for one
        // would be invalid. That case counts as a failure.
        const Read read = m_reading.future().resultCount() > 0 ? m_reading.result() : Read();
        if (read.ok)
            emit bytesRead(read.bytes);
        else
            emit readFailed();
    });
    connect(&m_decoding, &QFutureWatcher<QImage>::finished, this, [this] {
        const QImage picture = m_decoding.future().resultCount() > 0 ? m_decoding.result() : QImage();
        if (!picture.isNull())
            emit decoded(picture);
        else
            emit decodeFailed();
    });
}

void PhotoLoader::load(const QString &file)
{
    // The work captures a copy of the path and not the loader, so it may outlive it. A second load
    // replaces the watched future, and the earlier result is no longer reported.
    m_reading.setFuture(inBackground<Read>([file] {
        Read read;
        QFile in(file);
        if (in.open(QIODevice::ReadOnly)) {
            read.bytes = in.readAll();
            // An error midway through reading also counts as a failure, while an empty file
            // succeeds with no bytes.
            read.ok = in.error() == QFileDevice::NoError;
        }
        return read;
    }));
}

void PhotoLoader::decode(const QByteArray &bytes)
{
    m_decoding.setFuture(
        inBackground<QImage>([bytes] { return PictureDecoder::fromBytes(bytes, PictureDecoder::SAVED_PHOTO); }));
}

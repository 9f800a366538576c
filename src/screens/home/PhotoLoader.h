#pragma once

#include <QByteArray>
#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QString>

// Shows a photo file without holding up the screen, in two steps that nothing waits for: the
// file's bytes are read, then decoded, each away from the user-interface thread. The results come
// back on the user-interface thread as signals. Deleting the loader forgets it: a step still under
// way then delivers nothing.
class PhotoLoader : public QObject
{
    Q_OBJECT
public:
    explicit PhotoLoader(QObject *parent = nullptr);

    // Step 1: reads the file; bytesRead or readFailed follows.
    void load(const QString &file);
    // Step 2: decodes the bytes; decoded follows only when they are a picture within the bounds of a
    // photo the application saved (PictureDecoder::SAVED_PHOTO), decodeFailed otherwise.
    void decode(const QByteArray &bytes);

signals:
    void bytesRead(const QByteArray &bytes);
    void readFailed();
    void decoded(const QImage &picture);
    void decodeFailed();

private:
    struct Read
    {
        bool ok = false;
        QByteArray bytes;
    };
    QFutureWatcher<Read> m_reading;
    QFutureWatcher<QImage> m_decoding;
};

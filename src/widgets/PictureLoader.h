#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>

// Reads a picture file whole and decodes it away from the screen, with a copy scaled for the screen's
// preview box, and hands both back on the screen's thread. A new load drops the one before it, so
// only the picture asked for last ever arrives.
class PictureLoader : public QObject
{
    Q_OBJECT
public:
    // How the preview fits the box: inside it with its proportions kept.
    explicit PictureLoader(QSize box, QObject *parent = nullptr);

    void load(const QString &path);
    // Drops the load under way: nothing arrives for it.
    void cancel();

signals:
    // read is false when the file could not be read; picture is null when its bytes are no picture.
    void loaded(bool read, const QImage &picture, const QImage &preview);

private:
    struct Result
    {
        bool read = false;
        QImage picture;
        QImage preview;
    };

    QSize m_box;
    QPointer<QFutureWatcher<Result>> m_watcher;
};

#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

struct PictureLibraryItem;
class QWidget;

// Lets the coach choose one existing picture and hands it, decoded at its natural size, to the
// callback. Where the platform offers a picture library it uses the library's picker after asking
// once for access; elsewhere (a desktop) the file-open dialog, filtered to pictures, starting in the
// documents folder and then wherever the last picture was chosen. Never shown itself: its only
// output besides the callback is the platform's picker or dialog and its message boxes, which lie
// over the main window. Owned by the photo popup and by the exercise gallery.
class MyCameraRoll : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(const QImage &picture)>;

    static const QString NO_ACCESS_MESSAGE;
    static const QString LOAD_ERROR_MESSAGE;

    explicit MyCameraRoll(Callback callback, QObject *parent = nullptr);

    // Opens the library's picker or the file dialog and returns at once; a choice arrives later
    // through the callback, a cancel never does.
    void browseImage();

    // The file the next dialog starts at.
    QString dialogFile() const { return m_file; }

private:
    void mobileImgSelected(const PictureLibraryItem &item);
    void mobileImgLoaded(const QByteArray &bytes);
    void mobileImgLoadFailed();
    void pcImgSelected(const QString &file);
    void pcImgLoaded(const QImage &picture);
    void pcLoadError();

    void deliver(const QImage &picture);
    static void message(const QString &text);

    Callback m_callback;
    bool m_library = false;
    bool m_access = false;
    QString m_file;
};

/*
 * Gets one picture from the platform's library or from a file dialog, decodes it and passes it to
 * the callback. The constructor decides which way applies and, for a library, settles access;
 * browseImage then opens the matching picker. Library items go through mobileImgSelected, files
 * through pcImgSelected, and both ways end in deliver. Answers can arrive after this object is
 * gone, so the lambdas hold a QPointer and do nothing once it is empty.
 */
#include "MyCameraRoll.h"

#include "DocumentClass.h"
#include "Platform.h"
#include "tools/Popup_ok.h"
#include "utils/ErrorGuard.h"
#include "utils/PictureDecoder.h"

#include <QApplication>
#include <QPointer>

const QString MyCameraRoll::NO_ACCESS_MESSAGE =
    QStringLiteral("Per usare questa funzione devidare i permessi di accesso alla Galleria");
const QString MyCameraRoll::LOAD_ERROR_MESSAGE =
    QStringLiteral("Si è verificato un errore durante il caricamento dell'iimmagine");

namespace {
const QString DialogTitle = QStringLiteral("Open");
const QString FilterName = QStringLiteral("Immagini");
const QStringList FilterPatterns = {QStringLiteral("*.jpg"), QStringLiteral("*.gif"), QStringLiteral("*.png")};

// The picker has no place on the screen: its boxes go over the main window.
QWidget *mainWindowLayer()
{
    // The first DocumentClass among the top-level windows supplies the layer. Without one the
    // active window is used, which is null when no window of the application has the focus.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *doc = qobject_cast<DocumentClass *>(top))
            return doc->popupLayer();
    return QApplication::activeWindow();
}
} // namespace

MyCameraRoll::MyCameraRoll(Callback callback, QObject *parent) : QObject(parent), m_callback(std::move(callback))
{
    Platform &platform = Platform::instance();
    m_library = platform.hasPictureLibrary();
    if (!m_library) {
        m_file = platform.documentsFolder();
        return;
    }
    if (platform.pictureLibraryAccessGranted()) {
        m_access = true;
        return;
    }
    // A guarded pointer instead of this: the user may answer after the picker has been deleted.
    QPointer<MyCameraRoll> self(this);
    try {
        platform.requestPictureLibraryAccess([self](bool granted) {
            if (!self)
                return;
            self->m_access = granted;
            if (!granted)
                message(NO_ACCESS_MESSAGE);
        });
    } catch (const std::exception &e) {
        // Asking may fail on some devices; the picker then behaves as refused until it is made again.
        ErrorGuard::report("MyCameraRoll: access request", e.what());
    }
}

void MyCameraRoll::browseImage()
{
    Platform &platform = Platform::instance();
    QPointer<MyCameraRoll> self(this);
    if (m_library) {
        // m_access stays false until the request is answered with yes, so browsing before the
        // answer shows the same message as a refusal.
        if (!m_access) {
            message(NO_ACCESS_MESSAGE);
            return;
        }
        platform.browsePictureLibrary([self](const PictureLibraryItem &item) {
            if (self)
                ErrorGuard::run("MyCameraRoll::mobileImgSelected", [&] { self->mobileImgSelected(item); });
        });
        return;
    }
    platform.openFileDialog(DialogTitle, FilterName, FilterPatterns, m_file, [self](const QString &file) {
        if (self)
            ErrorGuard::run("MyCameraRoll::pcImgSelected", [&] { self->pcImgSelected(file); });
    });
}

void MyCameraRoll::mobileImgSelected(const PictureLibraryItem &item)
{
    // An item comes with its bytes, with a function that fetches them, or with neither, and is
    // then ignored.
    if (item.data) {
        // Data that is there at once and does not decode is dropped without a word.
        const QImage picture = PictureDecoder::fromBytes(*item.data);
        if (!picture.isNull())
            deliver(picture);
        return;
    }
    if (!item.fetch)
        return;
    QPointer<MyCameraRoll> self(this);
    // A failed fetch and fetched bytes that do not decode both end in mobileImgLoadFailed, so the
    // user sees the error message, unlike with data that was there at once.
    item.fetch(
        [self](const QByteArray &bytes) {
            if (self)
                ErrorGuard::run("MyCameraRoll::mobileImgLoaded", [&] { self->mobileImgLoaded(bytes); });
        },
        [self] {
            if (self)
                self->mobileImgLoadFailed();
        });
}

void MyCameraRoll::mobileImgLoaded(const QByteArray &bytes)
{
    const QImage picture = PictureDecoder::fromBytes(bytes);
    if (picture.isNull()) {
        mobileImgLoadFailed();
        return;
    }
    deliver(picture);
}

void MyCameraRoll::mobileImgLoadFailed()
{
    message(LOAD_ERROR_MESSAGE);
}

void MyCameraRoll::pcImgSelected(const QString &file)
{
    // Set before decoding, so the next dialog starts at this file even if it turns out not to be a
    // picture.
    m_file = file;
    const QImage picture = PictureDecoder::fromFile(file);
    if (picture.isNull())
        pcLoadError();
    else
        pcImgLoaded(picture);
}

void MyCameraRoll::pcImgLoaded(const QImage &picture)
{
    deliver(picture);
}

void MyCameraRoll::pcLoadError()
{
    // A file that is not a picture is simply not taken; the dialog can be opened again.
}

void MyCameraRoll::deliver(const QImage &picture)
{
    // Calling an empty std::function throws, so a picker made without a callback drops the picture
    // here.
    if (m_callback)
        m_callback(picture);
}

// Uses no member, so the access request's lambda can call it without going through self.
void MyCameraRoll::message(const QString &text)
{
    (new Popup_ok(text))->addTo(mainWindowLayer());
}

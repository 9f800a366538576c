/*
 * Shows the current season's logo, read again at each show event. PhotoLoader passes the bytes to
 * its own decode step, and the decoded picture reaches the frame through a signal. At most one
 * loader is tracked at a time, so a newer request replaces an older one.
 */
#include "logo_inserisci_24.h"

#include "App.h"
#include "Session.h"
#include "SessionKeys.h"
#include "entity/Stagione.h"
#include "screens/home/PhotoLoader.h"
#include "utils/ErrorGuard.h"

logo_inserisci_24::logo_inserisci_24(QWidget *parent) : PictureFrame(Placeholder::Badge, SIZE, parent)
{
    setObjectName(QStringLiteral("logo_mc"));
}

void logo_inserisci_24::carica_foto_anteprima_logo(const QImage &picture)
{
    // A picture given by hand wins over a reading still under way.
    delete m_loader;
    showPicture(picture);
}

void logo_inserisci_24::showEvent(QShowEvent *event)
{
    PictureFrame::showEvent(event);
    ErrorGuard::run("logo_inserisci_24", [this] { leggiLogo(); });
}

void logo_inserisci_24::leggiLogo()
{
    Session &session = App::getSession();
    if (!session.exists(SessionKeys::CUR_STAGIONE))
        return;
    const auto file = session.value<Stagione>(SessionKeys::CUR_STAGIONE).getFotoLogoFile();
    // No file means an empty picture, which also clears a logo left from another season.
    if (!file) {
        carica_foto_anteprima_logo(QImage());
        return;
    }
    delete m_loader;
    auto *loader = new PhotoLoader(this);
    m_loader = loader;
    connect(loader, &PhotoLoader::bytesRead, this, [loader](const QByteArray &bytes) { loader->decode(bytes); });
    connect(loader, &PhotoLoader::readFailed, this, [this, loader] {
        showPicture(QImage());
        // Deferred, because the loader is still emitting this signal.
        loader->deleteLater();
    });
    connect(loader, &PhotoLoader::decoded, this, [this, loader](const QImage &picture) {
        showPicture(picture);
        loader->deleteLater();
    });
    loader->load(*file);
}

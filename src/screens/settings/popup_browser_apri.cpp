/*
 * Adds a restore button and an e-mail button to the file browser. setUpApri runs the base set-up
 * and then connects the e-mail button alone. A tap on it goes through ErrorGuard to
 * backup_condividi_action, which reads the selected file and hands it to the platform's mail
 * composer.
 */
#include "popup_browser_apri.h"

#include "App.h"
#include "BrowserGrid.h"
#include "Platform.h"
#include "styles/OrvaldaStyle.h"
#include "utils/ErrorGuard.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>

const QString popup_browser_apri::BACKUP_MIME_TYPE = QStringLiteral("application/vnd.sqlite3");

popup_browser_apri::popup_browser_apri(QWidget *parent)
    : PopupBrowser(QStringLiteral("Carica un backup del database"), 5, parent)
{
    setObjectName(QStringLiteral("popup_browser_apri"));
    const QRect c = card();
    const int left = files_dg->x();
    const int buttonsTop = c.bottom() - 22 - 56;

    ok_btn = new QPushButton(QStringLiteral("Ripristina"), this);
    ok_btn->setObjectName(QStringLiteral("ok_btn"));
    ok_btn->setCursor(Qt::PointingHandCursor);
    OrvaldaStyle::setVariant(ok_btn, OrvaldaStyle::Variant::Confirm);
    ok_btn->setGeometry(left + BrowserGrid::WIDTH - 220, buttonsTop, 220, 56);

    condiv_backup_btn = new QPushButton(QStringLiteral("Invia per e-mail"), this);
    condiv_backup_btn->setObjectName(QStringLiteral("condiv_backup_btn"));
    condiv_backup_btn->setCursor(Qt::PointingHandCursor);
    // Counted from the right edge of the list: 220 for the restore button, a gap of 16, then this
    // button's own 240.
    condiv_backup_btn->setGeometry(left + BrowserGrid::WIDTH - 220 - 16 - 240, buttonsTop, 240, 56);
}

void popup_browser_apri::setUpApri()
{
    setUp();
    // Call this once per browser: each call adds another connection, and one tap would then run
    // the action again for each.
    connect(condiv_backup_btn, &QPushButton::clicked, this, [this] {
        ErrorGuard::run("popup_browser_apri::backup_condividi_action", [this] { backup_condividi_action(); });
    });
}

void popup_browser_apri::restyle_files_list(BrowserGrid *grid)
{
    grid->applyLook();
}

// With no selection it ends silently; the other two early exits tell the user why. The device is
// asked before the file is opened, so no backup is read when no mail can be composed.
void popup_browser_apri::backup_condividi_action()
{
    const QString file = selectedFile();
    if (file.isEmpty())
        return;
    Platform &platform = Platform::instance();
    if (!platform.canComposeMail()) {
        App::timer_popup(parentWidget(),
                         QStringLiteral("Funzioni di condivisione non disponibili per il tuo dispositivo."));
        return;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        App::ok_popup(QStringLiteral("File di backup non trovato"), parentWidget());
        return;
    }
    // The whole file is held in memory here, and the attachment carries its bare name as well as
    // the full path.
    const MailAttachment attachment{in.readAll(), BACKUP_MIME_TYPE, QFileInfo(file).fileName(), file};
    platform.composeMail(QStringLiteral("Orvalda Database Backup"), {}, QString(), false, attachment);
}

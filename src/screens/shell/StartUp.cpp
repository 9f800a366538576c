#include "StartUp.h"

#include "App.h"
#include "DocumentClass.h"
#include "Platform.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "dao/DaoStagione.h"
#include "screens/SceneNames.h"
#include "utils/ErrorGuard.h"
#include "utils/FileManager.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>

#include <cmath>
#include <exception>
#include <limits>

const QString StartUp::SOCIAL_APP_ID = QStringLiteral("orvalda-coach");

namespace {
constexpr int SquadLimit = 40;
} // namespace

StartUp::StartUp(DocumentClass &window) : QObject(&window), m_doc(window) {}

void StartUp::check_mem_permission()
{
    Platform &platform = Platform::instance();
    if (platform.hasStoragePermission()) {
        start();
        return;
    }
    // Each request has its own listener; an answer that arrives after the window is gone is dropped.
    QPointer<StartUp> self(this);
    platform.requestStoragePermission([self](bool granted) {
        if (!self)
            return;
        ErrorGuard::run("storage permission answer", [&] {
            if (granted)
                self->start();
            else
                self->m_doc.showPosition(SceneNames::ERRORE_MEMORIA, 1);
        });
    });
}

void StartUp::start()
{
    // Backups copied for earlier e-mails hold the squad's personal data: they go at the next start.
    ErrorGuard::run("mail copies", [] { Platform::removeMailCopies(); });
    // A data folder that cannot be used leaves the application without a current season, as a
    // failed migration does; the intro and the name entry still follow.
    ErrorGuard::run("data set-up", [this] { prepareData(); });
    if (!setUpShare())
        return;
    keyboard_patch();
    m_doc.play(SceneNames::ANIMAZIONE, 1);
}

void StartUp::prepareData()
{
    m_doc.LIMITE_GIOCATORI = SquadLimit;

    // Creates the database when its file is missing and migrates it; a failure is silent and
    // leaves the run without a current season and without the folders, which their getters make
    // later on first use.
    if (Version::prepareDatabase() != 0)
        return;

    if (const std::optional<Stagione> stagione = get_ultima_stagione_aperta())
        App::getSession().set(SessionKeys::CUR_STAGIONE, QVariant::fromValue(*stagione));

    // The folder tree, in this order, each created where missing.
    FileManager::getOrvaldaFolder();
    FileManager::getBackupFolder();
    FileManager::getLavagnaFolder();
    FileManager::getLavagnaModuliFolder();
    FileManager::getLavagnaTatticaFolder();
    FileManager::getLavagnaEserciziFolder();
    FileManager::getLavagnaEserciziRISFolder();
    FileManager::getLavagnaEserciziTECFolder();
    FileManager::getLavagnaEserciziSITFolder();
    FileManager::getLavagnaEserciziPOSFolder();
    FileManager::getLavagnaEserciziGIOFolder();
    FileManager::getLavagnaEserciziCONFolder();
    FileManager::getLavagnaEserciziPALFolder();
}

std::optional<Stagione> StartUp::get_ultima_stagione_aperta()
{
    const QString stored = DaoConfig::get_config(QStringLiteral("stagione_open"));
    if (stored.isNull())
        return std::nullopt;
    // The value is read as a number; one that is no whole number names no season.
    bool ok = false;
    const double value = stored.trimmed().toDouble(&ok);
    if (!ok || value == -1 || value != std::trunc(value) || std::abs(value) > std::numeric_limits<int>::max())
        return std::nullopt;
    return DaoStagione::getStagioneById(int(value));
}

bool StartUp::setUpShare()
{
    Platform &platform = Platform::instance();
    if (!platform.canShare())
        return true;
    try {
        platform.setUpShare(SOCIAL_APP_ID);
        return true;
    } catch (const std::exception &e) {
        App::ok_popup(QStringLiteral("ERRORE: ") + QString::fromUtf8(e.what()), m_doc.popupLayer());
        return false;
    }
}

// On a device with a soft keyboard the first text field to take the focus is slow to do so; one
// field that never asks for the keyboard takes it once, out of sight, and goes.
void StartUp::keyboard_patch()
{
    if (!Platform::instance().hasSoftKeyboard())
        return;
    auto *field = new QPlainTextEdit(m_doc.popupLayer());
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    field->setGeometry(0, 0, 1, 1);
    field->show();
    field->setFocus();
    delete field;
}

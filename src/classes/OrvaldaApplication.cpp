/*
 * Sets up the Qt application and stops exceptions that escape event handlers. The constructor
 * installs translations, style, popup presenters and the desktop platform, so windows made
 * afterwards find them in place; notify() then reports what a handler throws through ErrorGuard.
 */
#include "OrvaldaApplication.h"

#include "DesktopPlatform.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupTimer.h"
#include "tools/Popup_ok.h"
#include "utils/ErrorGuard.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <exception>

OrvaldaApplication::OrvaldaApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Orvalda"));
    setOrganizationName(QStringLiteral("Orvalda"));
    setApplicationVersion(QStringLiteral("1.8.2"));
    installQtTranslations(*this);
    OrvaldaStyle::apply(*this);
    PopupTimer::install();
    Popup_ok::install();
    Platform::setDesktop(&DesktopPlatform::shared());
}

bool OrvaldaApplication::installQtTranslations(QCoreApplication &app)
{
    // Debian's qt6-translations-l10n puts them beside Qt's own files.
    auto *translator = new QTranslator(&app);
    // The locale, prefix and separator form names such as qt_it_IT, with shorter ones like qt_it
    // tried after it.
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qWarning("Qt's Italian translations are not installed: its dialogs speak English");
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

bool OrvaldaApplication::notify(QObject *receiver, QEvent *event)
{
    // Qt does not support exceptions passing through its event loop, so they end here and the
    // event counts as unhandled.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ErrorGuard::report(receiver ? receiver->metaObject()->className() : "event", e.what());
    } catch (...) {
        ErrorGuard::report(receiver ? receiver->metaObject()->className() : "event", "unknown error");
    }
    return false;
}

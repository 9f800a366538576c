#include "OrvaldaApplication.h"

#include "DesktopPlatform.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupTimer.h"
#include "tools/Popup_ok.h"
#include "utils/ErrorGuard.h"

#include <exception>

OrvaldaApplication::OrvaldaApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Orvalda"));
    setOrganizationName(QStringLiteral("Orvalda"));
    setApplicationVersion(QStringLiteral("1.8.2"));
    OrvaldaStyle::apply(*this);
    PopupTimer::install();
    Popup_ok::install();
    Platform::setDesktop(&DesktopPlatform::shared());
}

bool OrvaldaApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ErrorGuard::report(receiver ? receiver->metaObject()->className() : "event", e.what());
    } catch (...) {
        ErrorGuard::report(receiver ? receiver->metaObject()->className() : "event", "unknown error");
    }
    return false;
}

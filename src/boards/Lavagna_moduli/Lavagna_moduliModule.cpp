/*
 * Names the formations board and makes its main screen, already started when the caller gets it.
 */
#include "Lavagna_moduliModule.h"

#include "Lavagna_moduli.h"

QString Lavagna_moduliModule::moduleName() const
{
    return QStringLiteral("Lavagna_moduli");
}

QWidget *Lavagna_moduliModule::createMainScreen(QWidget *container, QWidget *overlay)
{
    auto *main = new Lavagna_moduli(container);
    main->start(overlay);
    return main;
}

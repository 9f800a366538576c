/*
 * Makes the board's main screen and starts it on the overlay before handing it back.
 */
#include "Lavagna_schemiModule.h"

#include "Lavagna_schemi.h"

QString Lavagna_schemiModule::moduleName() const
{
    return QStringLiteral("Lavagna_schemi");
}

QWidget *Lavagna_schemiModule::createMainScreen(QWidget *container, QWidget *overlay)
{
    auto *main = new Lavagna_schemi(container);
    main->start(overlay);
    return main;
}

/*
 * Builds the tactics screen in the container and starts it with the overlay before handing it
 * back.
 */
#include "Lavagna_tatticaModule.h"

#include "Lavagna_tattica.h"

QString Lavagna_tatticaModule::moduleName() const
{
    return QStringLiteral("Lavagna_tattica");
}

QWidget *Lavagna_tatticaModule::createMainScreen(QWidget *container, QWidget *overlay)
{
    auto *main = new Lavagna_tattica(container);
    main->start(overlay);
    return main;
}

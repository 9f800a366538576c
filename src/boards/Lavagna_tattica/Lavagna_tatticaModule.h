#pragma once

#include "screens/boards/BoardModule.h"

#include <QObject>

// The plugin's entry: makes the lavagna tattica's main screen.
class Lavagna_tatticaModule : public QObject, public BoardModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BoardModule_iid)
    Q_INTERFACES(BoardModule)
public:
    QString moduleName() const override;
    QWidget *createMainScreen(QWidget *container, QWidget *overlay) override;
};

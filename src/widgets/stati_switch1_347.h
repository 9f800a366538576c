#pragma once

#include "TipoPartitaSwitch.h"

// The three-state match-type switch: league, friendly, tournament, league.
class stati_switch1_347 : public TipoPartitaSwitch
{
    Q_OBJECT
public:
    stati_switch1_347(const QString &name, QWidget *parent);
};

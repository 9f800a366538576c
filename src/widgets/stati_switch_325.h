#pragma once

#include "TipoPartitaSwitch.h"

// The four-state match-type switch: league, friendly, tournament, every type, league.
class stati_switch_325 : public TipoPartitaSwitch
{
    Q_OBJECT
public:
    stati_switch_325(const QString &name, QWidget *parent);
};

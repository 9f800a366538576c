/*
 * Passes everyType as false, so the base adds three frames.
 */
#include "stati_switch1_347.h"

stati_switch1_347::stati_switch1_347(const QString &name, QWidget *parent) : TipoPartitaSwitch(name, false, parent) {}

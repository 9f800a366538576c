/*
 * Passes everyType as true, so the base adds the fourth frame.
 */
#include "stati_switch_325.h"

stati_switch_325::stati_switch_325(const QString &name, QWidget *parent) : TipoPartitaSwitch(name, true, parent) {}

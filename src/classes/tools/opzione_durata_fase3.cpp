/*
 * Widens the base tile from 72 to 168 pixels, keeping its height.
 */
#include "opzione_durata_fase3.h"

opzione_durata_fase3::opzione_durata_fase3(const QString &name, const QString &text, QWidget *parent)
    : opzione_durata_fase(name, text, parent)
{
    setFixedSize(WIDTH, SIDE);
}

/*
 * Builds the match-type buttons and translates between frame numbers and the match types of
 * Symbols. The addFrame calls must keep the order that the cases of tipoOf assume. frameOf
 * searches with tipoOf itself, so the two directions agree.
 */
#include "TipoPartitaSwitch.h"

#include "Symbols.h"

TipoPartitaSwitch::TipoPartitaSwitch(const QString &name, bool everyType, QWidget *parent)
    : StatControl(name, QStringLiteral("Tipo di partita"), parent)
{
    stati_camp_btn = addFrame(QStringLiteral("stati_camp_btn"), QStringLiteral("Campionato"));
    stati_ami_btn = addFrame(QStringLiteral("stati_ami_btn"), QStringLiteral("Amichevole"));
    stati_tor_btn = addFrame(QStringLiteral("stati_tor_btn"), QStringLiteral("Torneo"));
    if (everyType)
        stati_tutto_btn = addFrame(QStringLiteral("stati_tutto_btn"), QStringLiteral("Tutte"));
}

int TipoPartitaSwitch::tipoOf(int frame)
{
    switch (frame) {
    case 2:
        return Symbols::PAR_AMICHEVOLE;
    case 3:
        return Symbols::PAR_TORNEO;
    case 4:
        return Symbols::PAR_TUTTE;
    // Frame 1 and any number outside 2 to 4 count as league.
    default:
        return Symbols::PAR_CAMPIONATO;
    }
}

int TipoPartitaSwitch::frameOf(int tipo) const
{
    for (int f = 1; f <= frames(); ++f) {
        if (tipoOf(f) == tipo)
            return f;
    }
    return 1;
}

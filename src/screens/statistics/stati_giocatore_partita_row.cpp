/*
 * Turns a call-up code into the look of a match row, and a look into its text; both methods rest
 * on the same numbering of looks, so they must change together.
 */
#include "stati_giocatore_partita_row.h"

#include "Symbols.h"

int stati_giocatore_partita_row::lookOf(int pos0_21)
{
    if (pos0_21 >= -1)
        return 1;
    switch (pos0_21) {
    case Symbols::MOTIVONC_IM:
        return 2;
    case Symbols::MOTIVONC_ST:
        return 3;
    case Symbols::MOTIVONC_A:
        return 4;
    case Symbols::MOTIVONC_MD:
        return 5;
    case Symbols::MOTIVONC_ND:
        return 6;
    default:
        return 7; // MOTIVONC_X, and any code below the known ones
    }
}

QString stati_giocatore_partita_row::motivoOf(int look)
{
    // Indexed by look - 2, so the order must follow the cases of lookOf: look 4 reads codes[2],
    // MOTIVONC_A.
    static const int codes[] = {Symbols::MOTIVONC_IM, Symbols::MOTIVONC_ST, Symbols::MOTIVONC_A, Symbols::MOTIVONC_MD,
                                Symbols::MOTIVONC_ND};
    if (look >= 2 && look <= 6)
        return QStringLiteral("Non convocato (%1)").arg(Symbols::MOTIVI().value(codes[look - 2]));
    return look == 7 ? QStringLiteral("Non convocato") : QString();
}

void stati_giocatore_partita_row::clear()
{
    *this = stati_giocatore_partita_row();
}

#pragma once

#include <QString>

// One row of a player's match sheet: the day `data_sfida_tf`, the teams `sfidanti_tf` and the
// switch `dati_switch`, whose look 1 holds the player's figures (`minuti_tf`, `gol_tf`,
// `assist_tf`, `gialli_tf`, `rossi_tf`, `voto_tf`) and looks 2 to 7 the reason he was not called up.
// The sheet's table paints its rows.
class stati_giocatore_partita_row
{
public:
    QString data_sfida_tf;
    QString sfidanti_tf;
    int dati_switch = 1;
    QString minuti_tf;
    QString gol_tf;
    QString assist_tf;
    QString gialli_tf;
    QString rossi_tf;
    QString voto_tf;

    // The look of dati_switch for a call-up code: 1 called up (-1 and above), -2 gives 7, -3 to -7
    // give 2 to 6.
    static int lookOf(int pos0_21);
    // What looks 2 to 7 say; empty for look 1.
    static QString motivoOf(int look);

    // Look 1 and every text empty.
    void clear();
    bool isEmpty() const { return sfidanti_tf.isEmpty(); }
};

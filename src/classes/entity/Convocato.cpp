/*
 * Fills a call-up's fields with the values passed, without checking their ranges, and formats the
 * minutes played for display.
 */
#include "Convocato.h"

Convocato::Convocato(int id_partita, int id_giocatore, const QString &cognomenome, int numero, int pos0_21,
                     bool esterno, int minuti_giocati, int gol, int assist, int gialli, int rossi, double voto)
    : m_idPartita(id_partita), m_idGiocatore(id_giocatore), m_cognomenome(cognomenome), m_numero(numero),
      m_pos0_21(pos0_21), m_esterno(esterno), m_minutiGiocati(minuti_giocati), m_gol(gol), m_assist(assist),
      m_gialli(gialli), m_rossi(rossi), m_voto(voto)
{
}

QString Convocato::getMinutiGiocatiStr() const
{
    const QString digits = QString::number(m_minutiGiocati);
    // Only one-digit values get the zero in front: 0 gives "00".
    return m_minutiGiocati < 10 ? QLatin1Char('0') + digits : digits;
}

#pragma once

#include "Symbols.h"

#include <QMetaType>
#include <QString>

// One player's call-up to a match: a squad player (id_giocatore is the player's id) or a player from
// outside the squad (id_giocatore is the call-up's own id, -1 until it is stored). The slot code
// pos0_21 says whether and where the player is called up: below -1 not called up (the value is the
// reason), -1 called up without a slot, 0..N-1 starter, N..M-1 bench. Built by DaoPartita and by the
// call-ups tab; the ids, the display name and the outside flag never change after construction.
class Convocato
{
public:
    Convocato() = default;
    Convocato(int id_partita, int id_giocatore, const QString &cognomenome, int numero, int pos0_21,
              bool esterno = false, int minuti_giocati = 0, int gol = 0, int assist = 0, int gialli = 0, int rossi = 0,
              double voto = 0);

    int getId_Partita() const { return m_idPartita; }
    int getId_Giocatore() const { return m_idGiocatore; }
    QString getCognomeNome() const { return m_cognomenome; }
    int getNumero() const { return m_numero; }
    int getPos0_21() const { return m_pos0_21; }
    bool isEsterno() const { return m_esterno; }
    int getMinutiGiocati() const { return m_minutiGiocati; }
    int getGol() const { return m_gol; }
    int getAssist() const { return m_assist; }
    int getGialli() const { return m_gialli; }
    int getRossi() const { return m_rossi; }
    // 0 means no mark.
    double getVoto() const { return m_voto; }

    void setNumero(int numero) { m_numero = numero; }
    void setPos0_21(int pos) { m_pos0_21 = pos; }
    void setMinutiGiocati(int minuti) { m_minutiGiocati = minuti; }
    void setGol(int gol) { m_gol = gol; }
    void setAssist(int assist) { m_assist = assist; }
    void setGialli(int gialli) { m_gialli = gialli; }
    void setRossi(int rossi) { m_rossi = rossi; }
    void setVoto(double voto) { m_voto = voto; }

    // Two digits at least: 9 gives "09", 120 gives "120".
    QString getMinutiGiocatiStr() const;
    // The three digits of the result tab's minutes counter.
    int getMinutiGiocatiCentinaia() const { return m_minutiGiocati / 100; }
    int getMinutiGiocatiDecina() const { return (m_minutiGiocati % 100) / 10; }
    int getMinutiGiocatiUnita() const { return m_minutiGiocati % 10; }

    bool isConvocato() const { return m_pos0_21 >= -1; }
    bool isConvocatoENonAssegnato() const { return m_pos0_21 == -1; }
    bool isConvocatoEAssegnato() const { return m_pos0_21 > -1; }
    // A starter of a match played n a side.
    bool isTitolare(int n) const { return m_pos0_21 >= 0 && m_pos0_21 <= n - 1; }

    Convocato clone() const { return *this; }

private:
    int m_idPartita = -1;
    int m_idGiocatore = -1;
    QString m_cognomenome;
    int m_numero = 0;
    int m_pos0_21 = Symbols::MOTIVONC_X;
    bool m_esterno = false;
    int m_minutiGiocati = 0;
    int m_gol = 0;
    int m_assist = 0;
    int m_gialli = 0;
    int m_rossi = 0;
    double m_voto = 0;
};

Q_DECLARE_METATYPE(Convocato)

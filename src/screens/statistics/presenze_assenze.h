#pragma once

#include <QString>

// One day cell of a player's training calendar: the day's number `numero_tf` (hidden on the days a
// month lacks, in the Sunday format on Sundays) and two training slots, `allena1_mc` for the day's
// first training and `allena2_mc` for a later one. A slot's look: 1 no training, 2 present, 3 absent
// with the reason's letter in its `motivo_tf`. The block that holds the cell paints it.
class presenze_assenze
{
public:
    enum Look
    {
        NESSUNO = 1,
        PRESENTE = 2,
        ASSENTE = 3
    };

    QString numero() const { return m_numero; }
    bool isNumeroVisible() const { return m_visible; }
    bool isSunday() const { return m_sunday; }
    void setNumero(const QString &numero, bool visible, bool sunday);

    // Slot 1 or 2.
    int look(int slot) const { return slot == 2 ? m_look2 : m_look1; }
    QString motivo(int slot) const { return slot == 2 ? m_motivo2 : m_motivo1; }

    void setPresente1();
    void setPresente2();
    // Absent, with the letter of the reason code (empty for a code without one).
    void setAssente1(int code);
    void setAssente2(int code);

    // Both slots without training, the day shown in the plain format.
    void clear();

private:
    QString m_numero;
    bool m_visible = true;
    bool m_sunday = false;
    int m_look1 = NESSUNO;
    int m_look2 = NESSUNO;
    QString m_motivo1;
    QString m_motivo2;
};

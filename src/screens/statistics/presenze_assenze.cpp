/*
 * Setters that fill a day cell's number and its two training slots, each writing a slot's look and
 * its reason letter together so that only an absent slot can carry a letter.
 */
#include "presenze_assenze.h"

#include "Symbols.h"

void presenze_assenze::setNumero(const QString &numero, bool visible, bool sunday)
{
    m_numero = numero;
    m_visible = visible;
    m_sunday = sunday;
}

void presenze_assenze::setPresente1()
{
    m_look1 = PRESENTE;
    m_motivo1.clear();
}

void presenze_assenze::setPresente2()
{
    m_look2 = PRESENTE;
    m_motivo2.clear();
}

void presenze_assenze::setAssente1(int code)
{
    m_look1 = ASSENTE;
    m_motivo1 = Symbols::STR_MOTIVO(code);
}

void presenze_assenze::setAssente2(int code)
{
    m_look2 = ASSENTE;
    m_motivo2 = Symbols::STR_MOTIVO(code);
}

// The number and its visibility keep their last values; only setNumero changes them.
void presenze_assenze::clear()
{
    m_look1 = m_look2 = NESSUNO;
    m_motivo1.clear();
    m_motivo2.clear();
    m_sunday = false;
}

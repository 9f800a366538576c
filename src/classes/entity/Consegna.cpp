/*
 * Keeps an assignment's fields as given and converts its players between the single stored text
 * and separate entries, with PlayerIdList doing both directions.
 */
#include "Consegna.h"

#include "entity/PlayerIdList.h"

Consegna::Consegna(int id_consegna, int id_partita, const QString &nome, const QString &giocatori, unsigned tipo)
    : m_idConsegna(id_consegna), m_idPartita(id_partita), m_nome(nome), m_giocatori(giocatori), m_tipo(tipo)
{
}

QStringList Consegna::getGiocatoriArray() const
{
    return PlayerIdList::split(m_giocatori);
}

void Consegna::setGiocatoriArray(const QStringList &ids)
{
    m_giocatori = PlayerIdList::join(ids);
}

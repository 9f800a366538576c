#pragma once

#include "entity/Giocatore.h"

#include <QMap>
#include <QString>

// The shown names of the player ids in a match's assignments, for the assignments tab and its
// report page: a squad player by surname and initial, found among the season's players it was
// given; a player from outside the squad ("E" after his call-up's id) by his stored display name.
// An id that names nobody shows nothing.
class ConsegneNomi
{
public:
    explicit ConsegneNomi(const QMap<int, Giocatore> &giocatori = {}) : m_giocatori(giocatori) {}

    QString get_nome_from_id(const QString &id) const;

private:
    QMap<int, Giocatore> m_giocatori;
};

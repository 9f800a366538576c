#pragma once

#include "ConsegneNomi.h"
#include "entity/Convocato.h"
#include "entity/Giocatore.h"

#include <QImage>
#include <QList>
#include <QMap>

class popup_consegne;

// The players the assignments tab hands out: the match's starters as last saved, by their ids in
// stored form (a squad player's id, an outside player's call-up id followed by "E"), with the
// season's players for their labels, photos and shown names. The two kinds of id never meet
// without the suffix, so squad player 7 and outside call-up 7 stay two players.
class TitolariPartita
{
public:
    TitolariPartita() = default;
    TitolariPartita(const QList<Convocato> &convocati, int giocatori, const QMap<int, Giocatore> &squadra);

    // The id in stored form; an id and the external flag give the same ("7", true and "7E" both "7E").
    static QString idSalvato(const QString &id, bool esterno);
    static QString idSalvato(const Convocato &c);

    // The starters' ids in their call-up order.
    QStringList ids() const { return m_ids; }
    bool isTitolare(const QString &id) const { return m_ids.contains(id); }
    // Squad starters only, for a copy from another match.
    QStringList idsDellaRosa() const;

    // The shown name of any id (empty when it names nobody).
    QString nome(const QString &id) const { return m_nomi.get_nome_from_id(id); }

    // Fills the picker with every starter whose id is not among those given.
    void riempi(popup_consegne &picker, const QStringList &esclusi) const;
    // Puts a starter back into the picker; an id that is no starter goes nowhere.
    void restituisci(popup_consegne &picker, const QString &id) const;

private:
    QList<Convocato> m_titolari;
    QStringList m_ids;
    QMap<int, Giocatore> m_squadra;
    ConsegneNomi m_nomi;
};

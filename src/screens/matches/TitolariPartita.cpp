/*
 * Selects a match's starters once, at construction, and hands them to a picker under ids that tell
 * squad players from outside ones. Two lists built in step carry the data: a position found among
 * the ids also locates the call-up that supplies the label and photo.
 */
#include "TitolariPartita.h"

#include "popup_consegne.h"
#include "popup_convocati.h"

TitolariPartita::TitolariPartita(const QList<Convocato> &convocati, int giocatori, const QMap<int, Giocatore> &squadra)
    : m_squadra(squadra), m_nomi(squadra)
{
    for (const Convocato &c : convocati) {
        if (!c.isTitolare(giocatori))
            continue;
        // Both appends stay together, because restituisci uses an index from m_ids to read
        // m_titolari.
        m_titolari.append(c);
        m_ids.append(idSalvato(c));
    }
}

QString TitolariPartita::idSalvato(const QString &id, bool esterno)
{
    if (esterno && !id.endsWith(QLatin1Char('E')))
        return id + QLatin1Char('E');
    return id;
}

QString TitolariPartita::idSalvato(const Convocato &c)
{
    return idSalvato(QString::number(c.getId_Giocatore()), c.isEsterno());
}

QStringList TitolariPartita::idsDellaRosa() const
{
    QStringList out;
    for (const Convocato &c : m_titolari) {
        if (!c.isEsterno())
            out << idSalvato(c);
    }
    return out;
}

void TitolariPartita::riempi(popup_consegne &picker, const QStringList &esclusi) const
{
    for (const QString &id : m_ids) {
        if (!esclusi.contains(id))
            restituisci(picker, id);
    }
}

void TitolariPartita::restituisci(popup_consegne &picker, const QString &id) const
{
    const qsizetype at = m_ids.indexOf(id);
    if (at < 0)
        return;
    const Convocato &c = m_titolari.at(at);
    const auto g = m_squadra.constFind(c.getId_Giocatore());
    // An outside player never takes the squad record, even when its number matches a squad key.
    const Giocatore *giocatore = c.isEsterno() || g == m_squadra.constEnd() ? nullptr : &g.value();
    picker.inserisci(id, popup_convocati::etichetta(c, giocatore), popup_convocati::foto(c, giocatore));
}

/*
 * Resolves an id by its form: "12E" is looked up as "12" through DaoGiocatore, "12" in the map,
 * and other text gives an empty string.
 */
#include "ConsegneNomi.h"

#include "dao/DaoGiocatore.h"

QString ConsegneNomi::get_nome_from_id(const QString &id) const
{
    if (id.isEmpty())
        return QString();
    if (id.endsWith(QLatin1Char('E')))
        return DaoGiocatore::getNomeConvEstById(id.chopped(1));
    bool ok = false;
    const int squadId = id.toInt(&ok);
    if (!ok)
        return QString();
    const auto found = m_giocatori.constFind(squadId);
    return found == m_giocatori.constEnd() ? QString() : found->getCognNomPuntato();
}

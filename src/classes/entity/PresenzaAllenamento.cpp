/*
 * Builds an attendance record, bringing its two numeric codes to signed form once, at
 * construction, so the getters need no conversion.
 */
#include "PresenzaAllenamento.h"

#include "utils/StringUtility.h"

// A stored 4294967295 is kept as -1, while a small code such as 3 stays 3.
PresenzaAllenamento::PresenzaAllenamento(int idAllenamento, int idGiocatore, const QString &nome,
                                         const QString &cognome, const QString &ruolo, bool presente, qint64 casacca,
                                         std::optional<qint64> votoBorg)
    : m_idAllenamento(idAllenamento), m_idGiocatore(idGiocatore), m_nomeGiocatore(nome), m_cognomeGiocatore(cognome),
      m_presente(presente), m_ruoloGiocatore(ruolo), m_casacca(signedCode(casacca)),
      m_votoBorg(votoBorg ? signedCode(*votoBorg) : 0)
{
}

QString PresenzaAllenamento::getCognNomPuntato() const
{
    return StringUtility::getCognomeNomePunto(m_cognomeGiocatore, m_nomeGiocatore);
}

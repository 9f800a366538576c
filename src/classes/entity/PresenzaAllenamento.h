#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

// One player's attendance at one training, as read from presenze_allenamento joined with the
// player's row. A read-only value: the attendance tab builds new records to save.
//
// `casacca` carries one code for two things: the bib colour of a present player (0 to 4) or the
// reason of an absent one (0 or -1 to -5). The column holds negative codes as their unsigned
// 32-bit image, so both forms are accepted here and the signed code is kept.
class PresenzaAllenamento
{
public:
    PresenzaAllenamento() = default;
    // The role comes before the present flag. A missing rating reads as 0, like a rating of 0.
    PresenzaAllenamento(int idAllenamento, int idGiocatore, const QString &nome, const QString &cognome,
                        const QString &ruolo, bool presente, qint64 casacca,
                        std::optional<qint64> votoBorg = std::nullopt);

    int getIdAllenamento() const { return m_idAllenamento; }
    int getIdGiocatore() const { return m_idGiocatore; }
    QString getNome() const { return m_nomeGiocatore; }
    QString getCognome() const { return m_cognomeGiocatore; }
    QString getCognNomPuntato() const;
    bool isPresente() const { return m_presente; }
    QString getRuolo() const { return m_ruoloGiocatore; }
    int getCasacca() const { return m_casacca; }
    int getVotoBorg() const { return m_votoBorg; }

    // The form in which a code is written to the column: negative codes as 4294967296 + code.
    static qint64 storedCode(int code) { return code < 0 ? 4294967296LL + code : code; }
    // Any stored form read back as the signed code: the low 32 bits, signed.
    static int signedCode(qint64 stored) { return static_cast<qint32>(static_cast<quint32>(stored)); }

private:
    int m_idAllenamento = -1;
    int m_idGiocatore = -1;
    QString m_nomeGiocatore;
    QString m_cognomeGiocatore;
    bool m_presente = false;
    QString m_ruoloGiocatore;
    int m_casacca = 0;
    int m_votoBorg = 0;
};

Q_DECLARE_METATYPE(PresenzaAllenamento)

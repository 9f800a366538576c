#pragma once

#include "entity/PresenzaAllenamento.h"

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

// A training of a season: header, seven phases, objectives, attendance and the pictures attached to
// phases 1 to 6. Built by DaoAllenamento as a snapshot of its rows; every write there gives a new
// one read back. The number is worked out from the date order at every read, never stored.
//
// The attachment grid is read on first use and kept. Copies of one training share it, because the
// editor's tabs and the session each hold a copy of the same training and the phases tab changes
// the grid in place until it saves it.
class Allenamento
{
public:
    static constexpr int NUM_FASI = 7;
    static constexpr int NUM_FASI_ALLEGATI = 6;
    static constexpr int NUM_ALLEGATI_FASE = 3;

    // Row k: the pictures of phase k + 1, three slots each. An empty QFileInfo is an empty cell.
    using Allegati = std::array<std::array<QFileInfo, NUM_ALLEGATI_FASE>, NUM_FASI_ALLEGATI>;

    Allenamento();
    Allenamento(int idAllenamento, int idStagione, const QDateTime &quando, const QString &luogo,
                const QString &collaboratore, const QStringList &fasiDescr, const QList<int> &fasiDurate,
                const std::optional<QList<PresenzaAllenamento>> &presenze, const QString &obiettivi,
                quint32 numero = 0);

    int getIdAllenamento() const { return m_idAllenamento; }
    int getIdStagione() const { return m_idStagione; }
    QDateTime getQuando() const { return m_quando; }
    QString getLuogo() const { return m_luogo; }
    QString getCollaboratore() const { return m_collaboratore; }
    QStringList getFasiDescr() const { return m_fasiDescr; }
    QList<int> getFasiDurate() const { return m_fasiDurate; }
    // None for the trainings of the season's list, which are read without attendance.
    const std::optional<QList<PresenzaAllenamento>> &getPresenze() const { return m_presenze; }
    quint32 getNumero() const { return m_numero; }
    QString getObiettivi() const { return m_obiettivi; }

    // With the weekday flag, the weekday's name and a blank go first ("Sabato 05/03/2016").
    QString getQuandoStr(bool weekday = false, const QString &pattern = QStringLiteral("dd/MM/yyyy"),
                         const QString &locale = QStringLiteral("it_IT")) const;
    // At least three digits: 001, 012, 1234.
    QString getNumeroStr() const;
    int getDurataTotale() const;
    // Base name of the training's report snapshots: A007_20160305.
    QString getFileName() const;
    // Weeks begin on Monday; week 0 is the one holding 1 January.
    int getWeekOfTheYear() const;

    // Read from the database on the first call, then the same grid every time, to be changed in place.
    Allegati &getAllegati();
    int getNumeroAllegati() const;
    void uncache_allegati();

    static bool isVuota(const QFileInfo &cell) { return cell.filePath().isEmpty(); }

private:
    struct AllegatiCache
    {
        std::optional<Allegati> grid;
    };
    Allegati &loadAllegati() const;

    int m_idAllenamento = -1;
    int m_idStagione = -1;
    QDateTime m_quando;
    QString m_luogo;
    QString m_collaboratore;
    QStringList m_fasiDescr;
    QList<int> m_fasiDurate;
    std::optional<QList<PresenzaAllenamento>> m_presenze;
    quint32 m_numero = 0;
    std::shared_ptr<AllegatiCache> m_allegati;
    QString m_obiettivi;
};

Q_DECLARE_METATYPE(Allenamento)

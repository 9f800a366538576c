#pragma once

#include "entity/Allenamento.h"
#include "entity/PresenzaAllenamento.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class Stagione;

// Data access of trainings (allenamento), their attendance (presenze_allenamento) and the pictures
// attached to their phases (allegato_allenamento), on the shared connection. Every value is bound.
// Reads let DbError reach the caller; writes that run in a transaction roll it back on any error and
// give nullopt, and a training id without a row gives nullopt from every write that reads back.
// Date-times are always written as REAL Julian days, so that numbering, ordering and the day keys
// agree whichever operation wrote the row.
class DaoAllenamento
{
public:
    DaoAllenamento() = delete;

    static std::optional<Allenamento> getAllenamentoById(int idAllenamento);
    // 1 + the season's trainings dated before the given one; without one, 1 + all of them.
    static int getNumeroAllenamento(int idStagione, int idAllenamento = -1);
    // Newest first, without attendance.
    static QList<Allenamento> getAllAllenamenti(int idStagione);

    // The training and the attendance of the season's active players, in one transaction.
    static std::optional<Allenamento> insertAllenamento(const Stagione &stagione, const QDateTime &quando,
                                                        const QString &luogo, const QString &collaboratore);
    static std::optional<Allenamento> modificaAllenamento(int idAllenamento, const QDateTime &quando,
                                                          const QString &luogo, const QString &collaboratore);
    // Each record updates the row of its own training and player; no row is ever inserted.
    static std::optional<Allenamento> modificaPresenze(int idAllenamento, const QList<PresenzaAllenamento> &presenze);
    // Pairs of (player id, Borg rating).
    static std::optional<Allenamento> modificaVotiBorg(int idAllenamento, const QList<QPair<int, int>> &voti);
    // Writes the phases and the objectives and replaces the training's attachments with the grid's pictures.
    static std::optional<Allenamento> modificaFasiAllenamento(int idAllenamento, const QStringList &fasiDescr,
                                                              const QList<int> &fasiDurate,
                                                              const Allenamento::Allegati &allegati,
                                                              const QString &obiettivi);
    // Removes the attendance and the training; a failure rolls back and is not reported.
    static void eliminaAllenamentoById(int idAllenamento);

    // One "ddMMyyyy" key per training of the season (a day with two trainings gives its key twice).
    static QStringList getDaysAllenamenti(int idStagione);
    static std::optional<QDateTime> getDateFirstEvent(int idStagione);

    // A new grid holding the pictures on disk that the training's rows name; rows naming no
    // picture leave their cell empty.
    static Allenamento::Allegati getAllegati(int idAllenamento);
    // Points every attachment row naming the old reference at the new one (a picture renamed or
    // moved). A database error reaches the caller, which has already renamed the file.
    static void updateNomeAllegato(const QString &vecchio, const QString &nuovo);

    // How a picture is named in the attachment rows: its path relative to the exercise folder, in
    // the platform's separators, so references survive a moved documents folder or a restore on
    // another device. A path outside the exercise folder is kept whole.
    static QString riferimentoAllegato(const QString &filePath);
};

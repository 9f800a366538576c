#pragma once

#include "StatisticsPage.h"
#include "dao/DaoStatistiche.h"

#include <QDate>
#include <QList>

class QLabel;
class StatistichePresenzeScreen;
class mesiallenamenti;

// `statistichepresenze` 1, one player's training calendar: twelve month blocks from the month of
// his first training of the season, each day with its two training slots, and his totals. The
// player, the picker and the player's fields belong to the sheet's run (StatistichePresenzeScreen).
class StatistichePresenzeAllenamentiPage : public StatisticsPage
{
    Q_OBJECT
public:
    static constexpr int BLOCKS = 12;

    explicit StatistichePresenzeAllenamentiPage(DocumentClass &window);

    QList<mesiallenamenti *> mese; // mese1..mese12
    QLabel *tot_presenze_allena_tf;
    QLabel *tot_assenze_allena_tf;
    QLabel *tot_presenze_percent_tf;

    const QList<DaoStatistiche::StatGiocatoreAllenamento> &stat_gioc_allen() const { return m_allen; }

    static bool isBisestile(int year);
    // The month's number of days.
    static int giorniDelMese(int year, int month);
    // The presences' share of the trainings, cut toward zero, with " %".
    static QString percentuale(int presenze, int allenamenti);

    void carica_giocatore();
    void ridisegna_calendario(const QDate &base);

protected:
    void fillStatistics(int position) override;
    bool requery() override { return true; }
    void templatePagina(int look) override;
    QString snapshotBase() const override;
    bool snapshotAllowed() const override;

private:
    StatistichePresenzeScreen *run() const;
    void writeTotals(int presenze, int allenamenti);

    QList<DaoStatistiche::StatGiocatoreAllenamento> m_allen;
};

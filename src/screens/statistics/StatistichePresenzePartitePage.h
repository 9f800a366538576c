#pragma once

#include "StatisticsPage.h"
#include "dao/DaoStatistiche.h"

#include <QList>

class QLabel;
class SchedaPartiteTable;
class StatistichePresenzeScreen;
class stati_switch_325;

// `statistichepresenze` 3, one player's match sheet: a row for each match of a type at which he
// has a call-up row, with his figures or the reason he was not called up, and his totals. The
// player, the picker and the player's fields belong to the sheet's run (StatistichePresenzeScreen).
class StatistichePresenzePartitePage : public StatisticsPage
{
    Q_OBJECT
public:
    explicit StatistichePresenzePartitePage(DocumentClass &window);

    SchedaPartiteTable *stati_scheda_partita; // rows stati_scheda_partita1..50
    stati_switch_325 *stat_par_tipo_partita_switcher1;
    QLabel *tot_convocazioni_tf;
    QLabel *tot_convocazionitutte_tf;
    QLabel *tot_minuti_tf;
    QLabel *tot_gol_tf;
    QLabel *tot_assist_tf;
    QLabel *tot_gialli_tf;
    QLabel *tot_rossi_tf;
    QLabel *media_voto_tf;

    int tipo_partita() const { return m_tipo; }
    int num_partite() const { return m_numPartite; }
    const QList<DaoStatistiche::StatGiocatorePartita> &stat_gioc_part() const { return m_rows; }

    // A mark as the sheet writes it: "-" for none, else its decimal text.
    static QString votoText(double voto);
    // The mean of the marks above 0 to one decimal, halves up; "-" without any.
    static QString mediaVoto(double somma, int voti);

    void carica_giocatore_partita();
    void pulisci_tabella();
    void stat_par_filtra_tipo_partita1();

protected:
    void fillStatistics(int position) override;
    bool requery() override { return true; }
    void templatePagina(int look) override;
    QString snapshotBase() const override;
    bool snapshotAllowed() const override;

private:
    StatistichePresenzeScreen *run() const;
    void writeTotals(const QList<DaoStatistiche::StatGiocatorePartita> &rows);

    QList<DaoStatistiche::StatGiocatorePartita> m_rows;
    QList<QLabel *> m_captions;
    QList<QLabel *> m_totals;
    bool m_runConnected = false;
    int m_tipo = 1;
    int m_numPartite = 999;
};

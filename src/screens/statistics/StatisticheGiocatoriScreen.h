#pragma once

#include "StatisticsPage.h"
#include "dao/DaoStatistiche.h"

#include <QDateTime>
#include <QList>

class DateField;
class QLabel;
class ReportTable;
class ordinamento_324;
class pulsante_statisti;
class stati_switch_325;

// `statistichegiocatori` 1, the players table: one row per player of the season with trainings,
// attendance, call-ups, minutes, goals, assists and cards over a range of days and a match type,
// sorted in memory by any column. The rows come in blocks of 22, 28, 34 or 40 (the table's look
// 1..4), chosen once at entry by the number of players.
class StatisticheGiocatoriScreen : public StatisticsPage
{
    Q_OBJECT
public:
    static constexpr int COLUMNS = 9;
    // The row blocks, by look.
    static constexpr int ROWS[4] = {22, 28, 34, 40};
    // The cell fields of a row, by column.
    static const QStringList &FIELDS();
    // The look that holds n rows: above 34 gives 4, above 28 3, above 22 2, else 1.
    static int frameFor(int n);
    // The cell's name: the row ("stati_gioc" and its number from 1), a dot, the field.
    static QString cellName(int row, int column);

    explicit StatisticheGiocatoriScreen(DocumentClass &window);

    DateField *stat_gioc_from;
    DateField *stat_gioc_to;
    stati_switch_325 *stat_gioc_tipo_partita_switcher;
    ordinamento_324 *ordering_selector;
    ReportTable *cond_giocatori_sw;
    pulsante_statisti *ord_nome_btn;
    pulsante_statisti *ord_allena_btn;
    pulsante_statisti *ord_perc_btn;
    pulsante_statisti *ord_conv_btn;
    pulsante_statisti *ord_minuti_btn;
    pulsante_statisti *ord_gol_btn;
    pulsante_statisti *ord_assist_btn;
    pulsante_statisti *ord_gialli_btn;
    pulsante_statisti *ord_rossi_btn;

    QDateTime today() const { return m_today; }
    QDateTime startFrom() const { return m_startFrom; }
    const QList<DaoStatistiche::StatGiocatore> &statGioc() const { return m_statGioc; }
    QString orderBy() const { return m_orderBy; }

    // Sorts the records by the key and the toggle's direction and writes them into the rows.
    void ricolloca_stat_giocatori();
    void select_btn(pulsante_statisti *button);
    void ord_nome();
    void ord_allena();
    void ord_percent();
    void ord_minuti();
    void ord_conv();
    void ord_gol();
    void ord_assist();
    void ord_gialli();
    void ord_rossi();
    void cambia_ordinamento_giocatori();
    void stat_gioc_filtra_tipo_partita();

    // Orders the records by the key ("nome" as text ignoring letter case, the others as numbers
    // with ties kept in the query's order both ways).
    static void sortRecords(QList<DaoStatistiche::StatGiocatore> &rows, const QString &key, bool ascending);

protected:
    void fillStatistics(int position) override;
    bool requery() override;
    void templatePagina(int look) override;
    QString snapshotBase() const override { return QStringLiteral("Stat_giocatori"); }

private:
    void sortBy(pulsante_statisti *button, const QString &key);
    void layoutHeads();

    QList<QLabel *> m_marks;
    QDateTime m_today;
    QDateTime m_startFrom;
    QList<DaoStatistiche::StatGiocatore> m_statGioc;
    QString m_orderBy = QStringLiteral("nome");
    int m_shownTipo = 1;
};

#pragma once

#include "StatisticsPage.h"
#include "dao/DaoStatistiche.h"

#include <QDateTime>
#include <QList>
#include <QMap>

#include <optional>

class DateField;
class EsitoIcon;
class QLabel;
class ReportTable;
class ordinamento_324;
class pulsante_statisti;
class stati_switch_325;

// `statistichepartita` 1, the matches table: one row per match of a type in a range, 25 a page,
// with the result's icon, and the totals of the same matches beside it.
class StatistichePartitaScreen : public StatisticsPage
{
    Q_OBJECT
public:
    // The text fields of a row; the result icon `esito_sw` sits in the last column.
    static const QStringList &FIELDS();

    explicit StatistichePartitaScreen(DocumentClass &window);

    DateField *stat_par_from;
    DateField *stat_par_to;
    stati_switch_325 *stat_par_tipo_partita_switcher;
    ordinamento_324 *ordering_selector_par;
    ReportTable *stati_parti;
    QList<EsitoIcon *> esito_sw; // one a row
    pulsante_statisti *ord_data_btn;
    pulsante_statisti *ord_tipo_btn;
    pulsante_statisti *ord_gol_fatti_btn;
    pulsante_statisti *ord_gol_subiti_btn;
    QLabel *gol_fatti_tf;
    QLabel *gol_subiti_tf;
    QLabel *vittorie_tf;
    QLabel *pareggi_tf;
    QLabel *sconfitte_tf;
    QLabel *gialli_tf;
    QLabel *rossi_tf;

    int cur_pag_part() const { return page(); }
    int totNumPartite() const { return int(m_rows.size()); }
    QDateTime today() const { return m_today; }
    QDateTime startFrom() const { return m_startFrom; }
    QString orderBy() const { return m_orderBy; }
    const QList<DaoStatistiche::StatPartita> &statPartite() const { return m_rows; }
    const QMap<QString, QString> &statPartiteGlob() const { return m_glob; }

    void stat_par_filtra_tipo_partita();
    void ord_data_partita();
    void ord_tipo_partita();
    void ord_gol_fatti();
    void ord_gol_subiti();
    void cambia_ordinamento_partite();
    void pag_prev_action() { pagePrev(); }
    void pag_next_action() { pageNext(); }
    void restart_page_counter() { restartPages(totNumPartite()); }
    void ricolloca_stat_partite();
    // Shows the totals given, or queries those of the fields' range and the switch's type; false
    // when that query failed.
    bool ricolloca_stat_partite_glob(const std::optional<QMap<QString, QString>> &glob = std::nullopt);
    void select_btn_part(pulsante_statisti *button) { selectBtn(button); }

protected:
    void fillStatistics(int position) override;
    bool requery() override;
    void showPage() override { ricolloca_stat_partite(); }
    void templatePagina(int look) override;
    QString snapshotBase() const override { return QStringLiteral("Stat_partite"); }

private:
    void sortBy(pulsante_statisti *button, const QString &key);
    bool queryRows(const QString &key, QList<DaoStatistiche::StatPartita> &rows);
    void placeHeads();

    QDateTime m_today;
    QDateTime m_startFrom;
    QList<DaoStatistiche::StatPartita> m_rows;
    QMap<QString, QString> m_glob;
    QString m_orderBy = QStringLiteral("data");
    int m_shownTipo = Symbols::PAR_CAMPIONATO;
};

#pragma once

#include "StatisticsPage.h"
#include "dao/DaoStatistiche.h"

#include <QDateTime>
#include <QList>
#include <QMap>

class DateField;
class QLabel;
class ReportTable;
class ordinamento_324;
class pulsante_statisti;

// `statisticheallenamenti` 1 and 2, the trainings table: one row per training of the season in a
// range, 25 a page, with the means of the range beside it. Seasons of beginners (position 2) have
// five phases instead of seven: the same screen shows its five-phase table there.
class StatisticheAllenamentiScreen : public StatisticsPage
{
    Q_OBJECT
public:
    static constexpr int PHASES = 7;
    static constexpr int PHASES_PRINC = 5;
    // The cell fields of a row before the phases.
    static const QStringList &FIELDS();

    explicit StatisticheAllenamentiScreen(DocumentClass &window);

    DateField *stat_allen_from;
    DateField *stat_allen_to;
    ordinamento_324 *ordering_selector_allen;
    // The table of the season's level, made at entry: seven phases, or five for beginners.
    ReportTable *stati_alle = nullptr;
    ReportTable *stati_princ_alle = nullptr;
    pulsante_statisti *ord_data_allen_btn;
    pulsante_statisti *ord_luogo_allen_btn;
    pulsante_statisti *ord_presenti_allen_btn;
    QLabel *presenze_medie_tf;
    QLabel *durata_media_tf;
    QList<QLabel *> faseperc_tf; // fase1perc_tf..fase7perc_tf
    QLabel *fase1perc_tf() const { return faseperc_tf.at(0); }

    // The table of the season's level.
    ReportTable *table() const;
    int cur_pag_allen() const { return page(); }
    int page_size() const { return PAGE_ROWS; }
    QDateTime today() const { return m_today; }
    QDateTime startFrom() const { return m_startFrom; }
    QString orderBy() const { return m_orderBy; }
    const QList<DaoStatistiche::StatAllenamento> &statAllenamenti() const { return m_rows; }
    const QMap<QString, QString> &statAllenamentiGlob() const { return m_glob; }

    void ord_data_allen();
    void ord_luogo_allen();
    void ord_presenti_allen();
    void cambia_ordinamento_allenam();
    void pag_allen_prev_action() { pagePrev(); }
    void pag_allen_next_action() { pageNext(); }
    void setPageCounterAllen() { setPageCounter(); }
    void ricolloca_stat_allen();
    void ricolloca_stat_allen_glob();
    void select_btn_allen(pulsante_statisti *button) { selectBtn(button); }

protected:
    void fillStatistics(int position) override;
    bool requery() override;
    void showPage() override { ricolloca_stat_allen(); }
    void templatePagina(int look) override;
    QString snapshotBase() const override { return QStringLiteral("Stat_allenamenti"); }

private:
    bool princ() const;
    ReportTable *makeTable(bool beginners);
    void sortBy(pulsante_statisti *button, const QString &key);
    bool queryRows(const QString &key, QList<DaoStatistiche::StatAllenamento> &rows);
    void placeHeads();

    QDateTime m_today;
    QDateTime m_startFrom;
    QList<DaoStatistiche::StatAllenamento> m_rows;
    QMap<QString, QString> m_glob;
    QString m_orderBy = QStringLiteral("data");
};

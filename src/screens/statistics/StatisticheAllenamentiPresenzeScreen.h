#pragma once

#include "StatisticsPage.h"

#include <QDate>
#include <QList>
#include <QVariant>

class QLabel;
class QPushButton;
class lastdays_cover_sw;
class presenze_mensili_sw;

// `statisticheallenamentipresenze` 1, the monthly attendance grid: every player of the season against
// the days of one month, each cell telling the day's trainings. The month buttons store the month
// asked for in the session (`year_month`) and pass through position 2, which has no screen, so that
// the set-up step builds the grid afresh; the month stays for the rest of the run.
class StatisticheAllenamentiPresenzeScreen : public StatisticsPage
{
    Q_OBJECT
public:
    explicit StatisticheAllenamentiPresenzeScreen(DocumentClass &window);

    // The first day of the month a stored [year, month] asks for, the month rolled into the year
    // before or after (0 is December before, 13 January after); the current month when none is stored.
    static QDate monthOf(const QVariant &stored, const QDate &today);

    QLabel *month_year_tf;
    presenze_mensili_sw *presenze_mensili_sw_;
    lastdays_cover_sw *lastdays_cover_sw_;
    QPushButton *month_year_back1;
    QPushButton *month_year_next1;

    // The month shown: [year, month 1..12], its first day, and the rows of the grid.
    QList<int> year_month() const { return {m_statDate.year(), m_statDate.month()}; }
    QDate stat_date() const { return m_statDate; }
    int tot_row() const;

    void reload_stat_allenamenti();
    void _month_year_back1();
    void _month_year_next1();

protected:
    void fillStatistics(int position) override;
    bool requery() override { return true; }
    void templatePagina(int look) override;
    QString snapshotBase() const override { return QStringLiteral("Stat_allenamenti"); }

private:
    void stepMonth(int by);

    QDate m_statDate;
    QList<QLabel *> m_legend;
};

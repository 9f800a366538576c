#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

// The monthly attendance grid: a row `pres_gioc`k for each of 22, 28, 34 or 40 players (looks 1 to 4),
// each with its name `nome_tf` and 31 day cells `day`d. A cell's look tells the day's trainings:
// 1 none, 2 "P", 3 "PA", 4 "PP", 5 "A", 6 "AP", 7 "AA". The whole grid is painted at once: a month of
// 40 players is 1,240 cells, far too many for a widget each.
class presenze_mensili_sw : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DAYS = 31;
    static constexpr int LOOKS = 4;
    static constexpr int NAME_WIDTH = 214;
    static constexpr int HEAD_HEIGHT = 34;

    enum Cell
    {
        NESSUNO = 1,
        P = 2,
        PA = 3,
        PP = 4,
        A = 5,
        AP = 6,
        AA = 7
    };

    explicit presenze_mensili_sw(QWidget *parent);

    // Rows of a look (22, 28, 34, 40), and the look that holds that many players.
    static int rowsOf(int look);
    static int lookFor(int players);
    // The cell look of a day's letters. A day of three or more trainings shows its first and its
    // last; letters that are no attendance show no training.
    static int cellLook(const QString &code);

    int look() const { return m_look; }
    int rows() const { return rowsOf(m_look); }
    // Another look; every row is blank again.
    void setLook(int look);
    // Empty names, every cell look 1.
    void clear();
    // The month whose weekdays the heads show.
    void setMonth(const QDate &first);

    // Rows k from 1, days d from 1 to 31; out of range is ignored, or reads as blank.
    void setNome(int k, const QString &nome);
    QString nome(int k) const;
    void setDay(int k, int d, int look);
    int day(int k, int d) const;

    // The template's colours.
    void setTemplate(int templateLook);
    // The columns of days d1..31, head included (where the cover of short months lies).
    QRect daysFrom(int d) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Row
    {
        QString nome;
        QList<int> days; // looks of days 1..31
    };
    qreal columnWidth() const;
    qreal rowHeight() const;

    QList<Row> m_rows;
    int m_look = 1;
    int m_template = 1;
    QDate m_first;
};

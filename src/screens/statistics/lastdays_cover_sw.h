#pragma once

#include <QWidget>

// Lies over the columns of days 29 to 31 of the monthly grid and covers the days that the month does
// not have: look 1 for a month of 28 days (covers 29 to 31), 2 for 29, 3 for 30, 4 for 31 (covers none).
class lastdays_cover_sw : public QWidget
{
    Q_OBJECT
public:
    explicit lastdays_cover_sw(QWidget *parent);

    static int lookFor(int monthDays);
    int look() const { return m_look; }
    void setLook(int look);
    void setTemplate(int templateLook);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_look = 4;
    int m_template = 1;
};

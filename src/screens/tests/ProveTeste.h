#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class QLabel;
class Test;

// The heading row of the test report tables: a first column's title (the player, the session), then
// for each of the four kinds its short title over its set-up (the speed distance, the repeated
// sprints' repetitions and distance, the aerobic minutes, the jumps), and an optional last title.
// The set-up numbers are fields of their own (vel_tf, rv1_tf, rv2_tf, pa_tf, for_tf, with a suffix
// where a page places the heading twice), filled from the season's test record.
class ProveTeste : public QWidget
{
    Q_OBJECT
public:
    struct Colonne
    {
        QString first;
        int firstWidth;
        int kindWidth;
        QString last;
    };

    ProveTeste(const QString &suffix, const Colonne &colonne, QWidget *parent);

    QLabel *vel_tf;
    QLabel *rv1_tf;
    QLabel *rv2_tf;
    QLabel *pa_tf;
    QLabel *for_tf;

    void fill(const Test &test);
    void setTemplate(int look);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    Colonne m_colonne;
    QLabel *m_first;
    QLabel *m_last;
    QList<QLabel *> m_titles;
    QList<QList<QLabel *>> m_setups; // per kind: its numbers and units in reading order
    QList<QLabel *> m_units;
    QColor m_head;
};

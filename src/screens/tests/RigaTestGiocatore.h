#pragma once

#include <QList>
#include <QWidget>

class ElidingLabel;
class QLabel;
class up_down_152;

// One session row of the player test sheet: the session's name, then for each kind the player's
// measure as stored and its trend arrow against his previous measure of that kind.
class RigaTestGiocatore : public QWidget
{
    Q_OBJECT
public:
    static constexpr int NAME_WIDTH = 160;

    RigaTestGiocatore(const QString &name, int kindWidth, QWidget *parent);

    ElidingLabel *ses_name_tf;
    QList<QLabel *> misure;      // mis_0 .. mis_3, in kind order
    QList<up_down_152 *> frecce; // updown_vel_mc, updown_rv_mc, updown_pa_mc, updown_for_mc

    void setTemplate(int look, bool odd);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_kindWidth;
    QColor m_band;
    QColor m_rule;
};

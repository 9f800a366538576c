#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// A team's show-or-hide switch: look 1 while the team is shown, look 2 while hidden. Its arrow turns
// it to the other look and says so through toggled().
class attiva_avversari_282 : public QWidget
{
    Q_OBJECT
public:
    attiva_avversari_282(const QString &name, const QString &team, QWidget *parent);

    int look() const { return m_look; }
    // From the shown look to the hidden one, without a tap.
    void force_switch();
    // Back to the shown look, without a tap.
    void reset() { setLook(1); }

    // The arrow of the current look: next_avversari shown, prev_avversari hidden.
    QPushButton *next_avversari;
    QPushButton *prev_avversari;

signals:
    void toggled();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setLook(int look);

    int m_look = 1;
    QLabel *m_team;
    QLabel *m_state;
};

#pragma once

#include <QWidget>

class QLabel;

// One row of the result tab: a shirt slot of the formation with its player's shirt number, name and
// the six counters (minutes, goals, assists, yellow and red cards, mark). A row of a free slot shows
// the blank counters and does not answer taps; a tap anywhere on a tappable row is a tap on the row.
class risultato_giocatore : public QWidget
{
    Q_OBJECT
public:
    static constexpr int HEIGHT = 52;
    // Where the counters' columns start and how wide they are, for the captions above the rows.
    static constexpr int NUMBER_WIDTH = 62;
    static constexpr int COUNTER_WIDTH = 76;
    static constexpr int COUNTERS = 6;

    risultato_giocatore(int slot, int width, QWidget *parent);

    // The blank row: no shirt and no name, "00" minutes, "0" counts, "s.v.".
    void svuota();
    void setTappable(bool tappable);
    bool isTappable() const { return m_tappable; }

    // The left edge of the counter column k (0 minutes .. 5 mark) in row coordinates.
    static int counterX(int width, int k);

    QLabel *maglia_tf;
    QLabel *nome_tf;
    QLabel *minuti_tf;
    QLabel *gol_tf;
    QLabel *assist_tf;
    QLabel *gialli_tf;
    QLabel *rossi_tf;
    QLabel *voto_tf;

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_tappable = false;
    bool m_pressed = false;
};

#pragma once

#include <QAbstractButton>

class QLabel;

// The badge of one test kind on a session row: the number of players with a measure of that kind
// in numero_tf, on a pale tile (frame 1) while nobody is measured and on the kind's colour with a
// tick (frame 2) once somebody is. A tap opens the measurement entry of the kind.
class ProvaBadge : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 96;
    static constexpr int HEIGHT = 48;

    // The kind's index in the kind order (0 VEL, 1 RV, 2 PA, 3 FOR).
    ProvaBadge(int prova, QWidget *parent);

    void setConteggio(int conteggio);
    int currentFrame() const { return m_frame; }
    int prova() const { return m_prova; }

    QLabel *numero_tf;

    // The colour of a kind, shared with the column heads above the badges.
    static QColor coloreProva(int prova);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_prova;
    int m_frame = 1;
};

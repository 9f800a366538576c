#pragma once

#include <QWidget>

// The Borg tab's mean scale, `scala_borg_mc`: one of the 22 positions of BorgArt's scale. Position 1
// is shown while nobody is rated; otherwise posizionePer() of the ratings given.
class ScalaBorg : public QWidget
{
    Q_OBJECT
public:
    explicit ScalaBorg(QWidget *parent = nullptr);

    // The position for the ratings above 0 given: twice their mean, halves rounded up, plus 2;
    // 1 without any (ratings of 0 or less count as none).
    static int posizionePer(const QList<int> &voti);

    int posizione() const { return m_posizione; }
    // Positions outside 1 to 22 are brought in.
    void setPosizione(int nuova);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_posizione = 1;
};

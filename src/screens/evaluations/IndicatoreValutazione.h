#pragma once

#include <QWidget>

// The completion gauge of an evaluation list row: six looks, from an empty bar (nothing marked) through
// four partly filled ones to the full bar of a complete evaluation. Takes no taps.
class IndicatoreValutazione : public QWidget
{
    Q_OBJECT
public:
    static constexpr int LOOKS = 6;

    explicit IndicatoreValutazione(QWidget *parent = nullptr);

    // The look of a completion percent: 1 for 0, 2 below 25, 3 below 50, 4 below 75, 5 below 100, 6 at 100.
    static int lookFor(int percent);

    void setLook(int look);
    int look() const { return m_look; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_look = 1;
};

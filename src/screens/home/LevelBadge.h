#pragma once

#include <QAbstractButton>

// The level badge `livelli_mc`: the current season's level in one of three looks (1 beginner,
// 2 intermediate, 3 advanced). A tap opens the exercise library of that level.
class LevelBadge : public QAbstractButton
{
    Q_OBJECT
public:
    explicit LevelBadge(QWidget *parent);

    void setLook(int look);
    int look() const { return m_look; }

    // The name shown for each look.
    static QString nomeLivello(int look);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_look = 1;
};

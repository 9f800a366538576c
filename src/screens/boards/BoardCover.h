#pragma once

#include <QWidget>

// One of the two side covers of a board screen: a band with the board's name down it, shown only
// while a picture of the board is taken, so that saved pictures carry it over the sides.
class BoardCover : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 64;

    BoardCover(const QString &text, Qt::Edge edge, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    Qt::Edge m_edge;
};

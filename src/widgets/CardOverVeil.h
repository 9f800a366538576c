#pragma once

#include <QWidget>

// A popup kept by its screen and shown again and again: one card centred on a veil that covers
// whatever holds it, dims it and takes its presses while the popup is up.
class CardOverVeil : public QWidget
{
    Q_OBJECT
public:
    // Lays the popup over the whole container, above everything in it, and shows it.
    void showOver(QWidget *container);

protected:
    CardOverVeil(const QSize &cardSize, QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

    // The card the popup's parts lie on.
    QWidget *const m_card;
};

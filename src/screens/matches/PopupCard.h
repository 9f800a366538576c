#pragma once

#include <QWidget>

class QFrame;

// A popup of the formation tab: a veil over the stage with a card in its middle. It is made once per
// entry to the tab, shown and closed as often as needed, and taps on the veil go nowhere.
class PopupCard : public QWidget
{
    Q_OBJECT
public:
    PopupCard(const QString &name, QSize card, QWidget *container);

    QFrame *card() const { return m_card; }
    void apri();
    void chiudi();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_container;
    QFrame *m_card;
};

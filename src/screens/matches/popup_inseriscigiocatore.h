#pragma once

#include <QWidget>

class QFrame;
class QLineEdit;
class QPushButton;

// The form that adds a player from outside the squad to the call-ups: surname and name. The call-ups
// tab opens it over the stage and wires the OK button; cancel closes it.
class popup_inseriscigiocatore : public QWidget
{
    Q_OBJECT
public:
    explicit popup_inseriscigiocatore(QWidget *container);

    QLineEdit *cognome_giocatore_tf;
    QLineEdit *nome_giocatore_tf;
    QPushButton *ok_inserisci_btn;
    QPushButton *annulla_inserisci_btn;

    // Out of the stage at once, deleted later.
    void chiudi();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QFrame *m_sfondo;
};

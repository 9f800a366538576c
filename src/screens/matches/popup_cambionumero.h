#pragma once

#include "PopupCard.h"

class QLabel;
class QPushButton;

// The shirt number chooser, 1 to 99; the tab wires OK.
class popup_cambionumero : public PopupCard
{
    Q_OBJECT
public:
    explicit popup_cambionumero(QWidget *container);

    int numero() const { return m_numero; }
    void setNumero(int numero);

    QLabel *numero_tf;
    QPushButton *incrementa_btn;
    QPushButton *decrementa_btn;
    QPushButton *annulla_btn;
    QPushButton *ok_btn;

private:
    int m_numero = 1;
};

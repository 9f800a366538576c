#pragma once

#include "screens/boards/BoardMainScreen.h"

// The main screen of the lavagna moduli, made afresh at every visit: the board's title and description.
class Lavagna_moduli : public BoardMainScreen
{
    Q_OBJECT
public:
    explicit Lavagna_moduli(QWidget *container);

    QLineEdit *modulo_titolo_tf;
    QPlainTextEdit *modulo_descrizione_tf;
};

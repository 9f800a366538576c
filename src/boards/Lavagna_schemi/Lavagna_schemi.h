#pragma once

#include "screens/boards/BoardMainScreen.h"

// The main screen of the lavagna esercizi, made afresh at every visit: the board's title and description.
class Lavagna_schemi : public BoardMainScreen
{
    Q_OBJECT
public:
    explicit Lavagna_schemi(QWidget *container);

    QLineEdit *esercizio_titolo_tf;
    QPlainTextEdit *esercizio_descrizione_tf;
};

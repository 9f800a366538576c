#pragma once

#include "screens/boards/BoardMainScreen.h"

// The main screen of the lavagna tattica, made afresh at every visit: the board's title and description.
class Lavagna_tattica : public BoardMainScreen
{
    Q_OBJECT
public:
    explicit Lavagna_tattica(QWidget *container);

    QLineEdit *tattica_titolo_tf;
    QPlainTextEdit *tattica_descrizione_tf;
};

#pragma once

#include "screens/boards/BoardMainScreen.h"

class ClipItem;
class Popup_lavagna_moduli;

// The main screen of the lavagna moduli, made afresh at every visit: the pitch with its two teams
// of tokens and the ball, the tools, the formation selector, the title and the description. Its
// start makes the board's controller and hands it these pieces.
class Lavagna_moduli : public BoardMainScreen
{
    Q_OBJECT
public:
    explicit Lavagna_moduli(QWidget *container);

    QLineEdit *modulo_titolo_tf;
    QPlainTextEdit *modulo_descrizione_tf;
    ClipItem *area_lavoro_moduli;
    ClipItem *area_lineecampo;
    ClipItem *area_sfondo;
    ClipItem *btn_tools;
    ClipItem *popup_tools;
    ClipItem *btn_config;
    ClipItem *selettore_moduli;
    Popup_lavagna_moduli *pp_lav_mod = nullptr;

protected:
    void startBoard() override;

private:
    void buildSelector();
};

#pragma once

#include "screens/boards/BoardMainScreen.h"

#include <QList>

class ClipItem;
class Popup_lavagna_tattica;

// The main screen of the lavagna tattica, made afresh at every visit: the pitch
// with the ball, the two teams of tokens above it, the tools, the title and the
// description. Its start makes the board's controller and hands it these
// pieces.
class Lavagna_tattica : public BoardMainScreen
{
    Q_OBJECT
public:
    explicit Lavagna_tattica(QWidget *container);

    QLineEdit *tattica_titolo_tf;
    QPlainTextEdit *tattica_descrizione_tf;
    ClipItem *area_lavoro_tattica;
    ClipItem *area_lineecampo;
    ClipItem *area_sfondo;
    ClipItem *btn_tools;
    ClipItem *popup_tools;
    ClipItem *btn_config;
    // tr1 to tr11 and tb1 to tb11, in order.
    QList<ClipItem *> rossi;
    QList<ClipItem *> blu;
    Popup_lavagna_tattica *pp_lav_tat = nullptr;

protected:
    void startBoard() override;
};

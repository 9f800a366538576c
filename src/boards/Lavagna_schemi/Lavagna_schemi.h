#pragma once

#include "screens/boards/BoardMainScreen.h"

class ClipItem;
class Popup_lavagna;

// The main screen of the lavagna esercizi, made afresh at every visit: the board's title and
// description, the background and the two overlays, the work area, and the toolbar along the
// bottom. Its start makes the controller (pplav), hands it all of these and puts it on the overlay,
// hidden, at panel 1.
class Lavagna_schemi : public BoardMainScreen
{
    Q_OBJECT
public:
    // Where the board lies on the screen; the option popup covers it below the exit buttons.
    static constexpr QRect BOARD{76, 8, 1128, 712};
    static constexpr QRect POPUP{76, 84, 1128, 636};
    static constexpr int TOOLBAR_TOP = 728;

    explicit Lavagna_schemi(QWidget *container);

    QLineEdit *esercizio_titolo_tf;
    QPlainTextEdit *esercizio_descrizione_tf;

    ClipItem *area_lavoro_schemi = nullptr;
    ClipItem *area_sfondo = nullptr;
    ClipItem *area_gessi = nullptr;
    ClipItem *area_esercizi = nullptr;
    ClipItem *btn_move = nullptr, *btn_rotate = nullptr, *btn_canc = nullptr, *btn_back = nullptr, *btn_clear = nullptr,
             *btn_bckgrnd = nullptr, *btn_gesso = nullptr, *btn_cinesini = nullptr, *btn_shapes = nullptr,
             *btn_objects = nullptr, *btn_colorobjects = nullptr, *btn_linea = nullptr, *btn_manolibera = nullptr,
             *btn_text = nullptr, *btn_info = nullptr;
    Popup_lavagna *pplav = nullptr;

protected:
    void startBoard() override;
};

#pragma once

#include "HomeMenu.h"

class HomeMenuVoce;

// The evaluations menu, `home` 27: the players to evaluate (with a current season) and the two editors of the
// evaluation structures.
class HomeMenuValutazioni : public HomeMenu
{
    Q_OBJECT
public:
    explicit HomeMenuValutazioni(DocumentClass &window);

    void setUp(int position) override;

    void creavaluta();
    void personalizza();
    void personalizza1();

    HomeMenuVoce *creavaluta_btn;
    HomeMenuVoce *personalizza_btn;
    HomeMenuVoce *personalizza1_btn;
};

#pragma once

#include "HomeMenu.h"

class HomeMenuVoce;

// The boards menu, `home` 28: the exercise, tactics and formations boards.
class HomeMenuLavagne : public HomeMenu
{
    Q_OBJECT
public:
    explicit HomeMenuLavagne(DocumentClass &window);

    void setUp(int position) override;

    void schemi();
    void lavagna();
    void moduli();

    HomeMenuVoce *schemi_btn;
    HomeMenuVoce *lavagna_btn;
    HomeMenuVoce *moduli_btn;
};

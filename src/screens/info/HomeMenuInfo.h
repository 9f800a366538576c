#pragma once

#include "screens/home/HomeMenu.h"

class HomeMenuVoce;

// The info menu, `home` 33: the four info pages, each of which comes back here.
class HomeMenuInfo : public HomeMenu
{
    Q_OBJECT
public:
    explicit HomeMenuInfo(DocumentClass &window);

    void setUp(int position) override;

    void infoapp();
    void usoapp();
    void pulsa();
    void homeapp();

    HomeMenuVoce *infoapp_btn;
    HomeMenuVoce *usoapp_btn;
    HomeMenuVoce *pulsa_btn;
    HomeMenuVoce *homeapp_btn;
};

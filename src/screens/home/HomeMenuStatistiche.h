#pragma once

#include "HomeMenu.h"

class HomeMenuVoce;

// The statistics menu, `home` 24, slid in by the statistics button. The statistics button works only with a current
// season, so its entries need no season check.
class HomeMenuStatistiche : public HomeMenu
{
    Q_OBJECT
public:
    explicit HomeMenuStatistiche(DocumentClass &window);

    void setUp(int position) override;

    void stati_gioc();
    void stati_all();
    void stati_part();
    void stati_schede();
    void stati_presenze();

    HomeMenuVoce *stati_gioc_btn;
    HomeMenuVoce *stati_all_btn;
    HomeMenuVoce *stati_part_btn;
    HomeMenuVoce *stati_schede_btn;
    HomeMenuVoce *stati_presenze_btn;
};

#pragma once

#include "HomeMenu.h"

class HomeMenuVoce;

// The galleries menu, `home` 30: the exercise and board pictures, and the current season's pictures (with a current
// season).
class HomeMenuGallerie : public HomeMenu
{
    Q_OBJECT
public:
    explicit HomeMenuGallerie(DocumentClass &window);

    void setUp(int position) override;

    void apri_galleria_lavagne();
    void apri_galleria_stagione();

    HomeMenuVoce *galleria_lavagne;
    HomeMenuVoce *galleria_stagione;
};

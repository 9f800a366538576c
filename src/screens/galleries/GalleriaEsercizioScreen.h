#pragma once

#include "screens/Screen.h"

class Popup_allega_esercizio;

// `galleria_esercizio` 1, the exercise gallery: one gallery in gallery mode over the whole stage,
// made afresh at each entry, with its button bar on the gallery page and back to the home screen.
class GalleriaEsercizioScreen : public Screen
{
    Q_OBJECT
public:
    explicit GalleriaEsercizioScreen(DocumentClass &window);

    void setUp(int position) override;

    Popup_allega_esercizio *galleria_eserc = nullptr;
};

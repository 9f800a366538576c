#pragma once

#include "screens/Screen.h"

class popup_allega_stagione_131;

// `galleria_stagione` 1, the season gallery: the gallery clip over the whole stage, made afresh at
// each showing so that every visit starts from the folder as it is.
class GalleriaStagioneScreen : public Screen
{
    Q_OBJECT
public:
    explicit GalleriaStagioneScreen(DocumentClass &window);

    void setUp(int position) override;

    popup_allega_stagione_131 *galleria = nullptr;
};

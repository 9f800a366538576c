/*
 * Replaces the gallery at every setUp: deleting the old one also removes its information and move
 * popups, and the new one has its bar wired before it is shown.
 */
#include "GalleriaEsercizioScreen.h"

#include "DocumentClass.h"
#include "Popup_allega_esercizio.h"
#include "screens/SceneNames.h"

GalleriaEsercizioScreen::GalleriaEsercizioScreen(DocumentClass &window) : Screen(window) {}

void GalleriaEsercizioScreen::setUp(int)
{
    delete galleria_eserc;
    galleria_eserc = new Popup_allega_esercizio(false, this);
    galleria_eserc->init_buttons_frame2(doc().popupLayer(), [this] { doc().showPosition(SceneNames::HOME, 1); });
    galleria_eserc->show();
}

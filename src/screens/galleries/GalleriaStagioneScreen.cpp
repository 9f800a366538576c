/*
 * Deletes the gallery of the previous visit, if there is one, and builds another that receives the
 * popup layer and the way home in its constructor.
 */
#include "GalleriaStagioneScreen.h"

#include "DocumentClass.h"
#include "popup_allega_stagione_131.h"
#include "screens/SceneNames.h"

GalleriaStagioneScreen::GalleriaStagioneScreen(DocumentClass &window) : Screen(window) {}

void GalleriaStagioneScreen::setUp(int)
{
    delete galleria;
    galleria = new popup_allega_stagione_131(
        doc().popupLayer(), [this] { doc().showPosition(SceneNames::HOME, 1); }, this);
    galleria->show();
}

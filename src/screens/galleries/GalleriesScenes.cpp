/*
 * Ties the scene name of each gallery, at position 1, to its screen class and asks for setUp with
 * 1.
 */
#include "GalleriesScenes.h"

#include "GalleriaEsercizioScreen.h"
#include "GalleriaStagioneScreen.h"
#include "screens/SceneNames.h"
#include "screens/SceneTable.h"

void GalleriesScenes::add(SceneTable &t)
{
    t.scene(SceneNames::GALLERIA_ESERCIZIO, 1).add<GalleriaEsercizioScreen>(1).setUp(1);
    t.scene(SceneNames::GALLERIA_STAGIONE, 1).add<GalleriaStagioneScreen>(1).setUp(1);
}

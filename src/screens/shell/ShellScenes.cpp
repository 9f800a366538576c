/*
 * Ties four scenes to their screen classes and names the frames at which each is set up; the
 * animation keeps one screen over frames 1 to 45, set up at both ends.
 */
#include "ShellScenes.h"

#include "AnimazioneScreen.h"
#include "DocumentClass.h"
#include "ErroreMemoriaScreen.h"
#include "InizioScreen.h"
#include "OpeningScreen.h"
#include "screens/SceneNames.h"
#include "screens/SceneTable.h"

void ShellScenes::add(SceneTable &t)
{
    using Step = SceneTable::Step;
    t.scene(DocumentClass::openingScene(), 1).add<OpeningScreen>(1).setUp(1, Step::Holds);
    t.scene(SceneNames::ANIMAZIONE, 45).add<AnimazioneScreen>(1, 45).setUp(1).setUp(45, Step::Holds);
    t.scene(SceneNames::INIZIO, 1).add<InizioScreen>(1).setUp(1);
    t.scene(SceneNames::ERRORE_MEMORIA, 1).add<ErroreMemoriaScreen>(1).setUp(1);
}

#include "LibraryScenes.h"

#include "LivelloAvanzatoScreen.h"
#include "LivelloIntermedioScreen.h"
#include "LivelloPrincipianteScreen.h"
#include "screens/SceneNames.h"
#include "screens/SceneTable.h"

void LibraryScenes::add(SceneTable &t)
{
    using Step = SceneTable::Step;
    // Each level's menu stays on screen over its topic pages, which only hold.
    SceneTable::Scene &levels = t.scene(SceneNames::LIVELLI, 19);
    levels.add<LivelloPrincipianteScreen>(1, 5).setUp(1).setUp(2, 5, Step::Holds);
    levels.add<LivelloIntermedioScreen>(6, 12).setUp(6).setUp(7, 12, Step::Holds);
    levels.add<LivelloAvanzatoScreen>(13, 19).setUp(13).setUp(14, 19, Step::Holds);
}

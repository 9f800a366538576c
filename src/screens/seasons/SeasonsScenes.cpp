#include "SeasonsScenes.h"

#include "CreaStagioneScreen.h"
#include "RosaScreen.h"
#include "SceltaStagioneScreen.h"
#include "StagioneElencoPage.h"
#include "StagioneFotoPage.h"
#include "screens/SceneNames.h"
#include "screens/SceneTable.h"

void SeasonsScenes::add(SceneTable &t)
{
    SceneTable::Scene &season = t.scene(SceneNames::STAGIONEMODIFICA, 3);
    season.add<SceltaStagioneScreen>(1).setUp(1); // last season or a new one
    season.add<CreaStagioneScreen>(2).setUp(2);   // season creation
    season.add<RosaScreen>(3).setUp(3);           // squad editor

    SceneTable::Scene &report = t.scene(SceneNames::STAGIONECONDIVIDI, 2);
    report.add<StagioneElencoPage>(1).setUp(1); // squad list
    report.add<StagioneFotoPage>(2).setUp(2);   // team and coach photos
}

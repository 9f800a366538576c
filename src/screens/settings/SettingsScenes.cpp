#include "SettingsScenes.h"

#include "ImpostazioniScreen.h"
#include "screens/SceneNames.h"
#include "screens/SceneTable.h"

void SettingsScenes::add(SceneTable &t)
{
    SceneTable::Scene &settings = t.scene(SceneNames::IMPOSTAZIONI, 4);
    settings.add(1, 1, ImpostazioniScreen::factory(1)).setUp(1); // snapshot quality
    settings.add(2, 2, ImpostazioniScreen::factory(2)).setUp(2); // coach data
    settings.add(3, 3, ImpostazioniScreen::factory(3)).setUp(3); // test vote range
    settings.add(4, 4, ImpostazioniScreen::factory(4)).setUp(4); // database backup and restore
}

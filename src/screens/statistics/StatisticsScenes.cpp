#include "StatisticsScenes.h"

#include "StatisticheGiocatoriScreen.h"
#include "screens/EmptyScreen.h"
#include "screens/SceneNames.h"
#include "screens/SceneTable.h"

void StatisticsScenes::add(SceneTable &t)
{
    t.scene(SceneNames::STATISTICHEGIOCATORI, 1).add<StatisticheGiocatoriScreen>(1).setUp(1);
    SceneTable::Scene &trainings = t.scene(SceneNames::STATISTICHEALLENAMENTI, 2);
    trainings.add<EmptyScreen>(1).setUp(1); // intermediate and advanced seasons
    trainings.add<EmptyScreen>(2).setUp(2); // beginner seasons
    t.scene(SceneNames::STATISTICHEALLENAMENTIPRESENZE, 1).add<EmptyScreen>(1).setUp(1);
    SceneTable::Scene &player = t.scene(SceneNames::STATISTICHEPRESENZE, 3);
    player.add<EmptyScreen>(1).setUp(1); // training calendar
    player.add<EmptyScreen>(3).setUp(3); // match sheet; 2 is vacant
    t.scene(SceneNames::STATISTICHEPARTITA, 1).add<EmptyScreen>(1).setUp(1);
}

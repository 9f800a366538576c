#include "StatisticsScenes.h"

#include "StatisticheAllenamentiPresenzeScreen.h"
#include "StatisticheAllenamentiScreen.h"
#include "StatisticheGiocatoriScreen.h"
#include "StatistichePartitaScreen.h"
#include "StatistichePresenzeAllenamentiPage.h"
#include "StatistichePresenzePartitePage.h"
#include "StatistichePresenzeScreen.h"
#include "screens/SceneNames.h"
#include "screens/SceneTable.h"

void StatisticsScenes::add(SceneTable &t)
{
    t.scene(SceneNames::STATISTICHEGIOCATORI, 1).add<StatisticheGiocatoriScreen>(1).setUp(1);
    SceneTable::Scene &trainings = t.scene(SceneNames::STATISTICHEALLENAMENTI, 2);
    // Position 2, the beginners' table, is entered by the set-up step of position 1.
    trainings.add<StatisticheAllenamentiScreen>(1, 2).setUp(1);
    // Position 2 has no screen: the month buttons pass through it so that position 1 sets up again.
    t.scene(SceneNames::STATISTICHEALLENAMENTIPRESENZE, 2).add<StatisticheAllenamentiPresenzeScreen>(1).setUp(1);
    SceneTable::Scene &player = t.scene(SceneNames::STATISTICHEPRESENZE, 3);
    player.add<StatistichePresenzeScreen>(1, 3);                // the player and what both pages share
    player.add<StatistichePresenzeAllenamentiPage>(1).setUp(1); // training calendar
    player.add<StatistichePresenzePartitePage>(3).setUp(3);     // match sheet; 2 is vacant
    t.scene(SceneNames::STATISTICHEPARTITA, 1).add<StatistichePartitaScreen>(1).setUp(1);
}

#include "DocumentClass.h"

#include "screens/boards/BoardsScenes.h"
#include "screens/evaluations/EvaluationsScenes.h"
#include "screens/galleries/GalleriesScenes.h"
#include "screens/home/HomeScenes.h"
#include "screens/info/InfoScenes.h"
#include "screens/library/LibraryScenes.h"
#include "screens/matches/MatchesScenes.h"
#include "screens/seasons/SeasonsScenes.h"
#include "screens/settings/SettingsScenes.h"
#include "screens/shell/ShellScenes.h"
#include "screens/statistics/StatisticsScenes.h"
#include "screens/tests/TestsScenes.h"
#include "screens/trainings/TrainingsScenes.h"

// The window's scene table is put together here, away from the window, so that the window depends
// on no screen: each subsystem registers its own scenes in its <Subsystem>Scenes file. A screen that
// is not built yet is an EmptyScreen on its run there; building it means writing its class and
// putting its name in place of EmptyScreen on that line. Runs that share controls are one line (the
// home screen's buttons over all of the home scene); the screens of inner runs follow the line of the
// run that holds them and are stacked above it. Positions with no line of their own are transitions
// or vacant.
SceneTable DocumentClass::sceneTable()
{
    SceneTable table;
    ShellScenes::add(table);
    HomeScenes::add(table);
    InfoScenes::add(table);
    SettingsScenes::add(table);
    LibraryScenes::add(table);
    SeasonsScenes::add(table);
    TrainingsScenes::add(table);
    MatchesScenes::add(table);
    GalleriesScenes::add(table);
    TestsScenes::add(table);
    EvaluationsScenes::add(table);
    StatisticsScenes::add(table);
    BoardsScenes::add(table);
    return table;
}

#include "BoardsScenes.h"

#include "screens/EmptyScreen.h"
#include "screens/SceneNames.h"
#include "screens/SceneTable.h"

void BoardsScenes::add(SceneTable &t)
{
    t.scene(SceneNames::LAVAGNA_TATTICA, 1).add<EmptyScreen>(1).setUp(1);
    t.scene(SceneNames::LAVAGNA_ESERCIZI, 1).add<EmptyScreen>(1).setUp(1);
    t.scene(SceneNames::LAVAGNA_MODULI, 1).add<EmptyScreen>(1).setUp(1);
}

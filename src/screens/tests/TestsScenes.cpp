#include "TestsScenes.h"

#include "TestInserisciScreen.h"
#include "TestSessioniScreen.h"
#include "screens/EmptyScreen.h"
#include "screens/SceneNames.h"
#include "screens/SceneTable.h"

void TestsScenes::add(SceneTable &t)
{
    SceneTable::Scene &test = t.scene(SceneNames::TEST, 5);
    test.add<TestSessioniScreen>(1).setUp(1); // test sessions
    test.add<EmptyScreen>(2).setUp(2);        // "Velocità"
    test.add<EmptyScreen>(3).setUp(3);        // "Resistenza alla velocità"
    test.add<EmptyScreen>(4).setUp(4);        // "Potenza aerobica"
    test.add<EmptyScreen>(5).setUp(5);        // "Forza"
    t.scene(SceneNames::TEST_INSERISCI, 1).add<TestInserisciScreen>(1).setUp(1);
    t.scene(SceneNames::TEST_CONDIVIDI_SESSIONI, 1).add<EmptyScreen>(1).setUp(1);
    t.scene(SceneNames::TEST_CONDIVIDI_MISURAZIONI, 1).add<EmptyScreen>(1).setUp(1);
    t.scene(SceneNames::TEST_CONDIVIDI_GIOCATORE, 1).add<EmptyScreen>(1).setUp(1);
}

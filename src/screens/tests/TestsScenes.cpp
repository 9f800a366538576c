/*
 * Ties each position of the test scenes to the screen class that serves it and to the setUp call
 * made there.
 */
#include "TestsScenes.h"

#include "TestCondividiGiocatorePage.h"
#include "TestCondividiMisurazioniPage.h"
#include "TestCondividiSessioniPage.h"
#include "TestInserisciScreen.h"
#include "TestParametriScreen.h"
#include "TestSessioniScreen.h"
#include "screens/SceneNames.h"
#include "screens/SceneTable.h"

void TestsScenes::add(SceneTable &t)
{
    // Position 1 is the session list and 2 to 5 the parameter screens; the numbers passed to
    // showPosition for this scene must match these.
    SceneTable::Scene &test = t.scene(SceneNames::TEST, 5);
    test.add<TestSessioniScreen>(1).setUp(1); // test sessions
    // VEL, RV, PA, FOR: one run, so that one keypad serves the four.
    test.add<TestParametriScreen>(2, 5).setUp(2, 5, SceneTable::Runs);
    t.scene(SceneNames::TEST_INSERISCI, 1).add<TestInserisciScreen>(1).setUp(1);
    t.scene(SceneNames::TEST_CONDIVIDI_SESSIONI, 1).add<TestCondividiSessioniPage>(1).setUp(1);
    t.scene(SceneNames::TEST_CONDIVIDI_MISURAZIONI, 1).add<TestCondividiMisurazioniPage>(1).setUp(1);
    t.scene(SceneNames::TEST_CONDIVIDI_GIOCATORE, 1).add<TestCondividiGiocatorePage>(1).setUp(1);
}

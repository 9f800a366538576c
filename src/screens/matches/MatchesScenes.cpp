#include "MatchesScenes.h"

#include "CondividiConsegneScreen.h"
#include "CondividiConvocatiScreen.h"
#include "CondividiRisultatoScreen.h"
#include "PartitaConvocatiScreen.h"
#include "PartitaCreaRules.h"
#include "PartitaFormazioneScreen.h"
#include "PartitaHeaderScreen.h"
#include "PartitaRisultatoScreen.h"
#include "PartitaTabVuoto.h"
#include "screens/EditorFrame.h"
#include "screens/EmptyScreen.h"
#include "screens/SceneNames.h"
#include "screens/SceneTable.h"

void MatchesScenes::add(SceneTable &t)
{
    SceneTable::Scene &match = t.scene(SceneNames::PARTITACREA, 5);
    match.add(1, 5, [](DocumentClass &w) -> Screen * {
        return new EditorFrame(w, PartitaCreaRules::rules()); // heading and tab bar of the five tabs
    });
    match.add<PartitaHeaderScreen>(1, 5).setUp(1);         // header, kept beneath the other tabs
    match.add<PartitaConvocatiScreen>(2).setUp(2);         // call-ups
    match.add<PartitaFormazioneScreen>(3).setUp(3);        // formation
    match.add(4, 4, PartitaTabVuoto::factory(4)).setUp(4); // assignments
    match.add<PartitaRisultatoScreen>(5).setUp(5);         // result

    SceneTable::Scene &report = t.scene(SceneNames::PARTITACONDIVIDI, 5);
    report.add<CondividiConvocatiScreen>(1).setUp(1); // call-ups
    report.add<EmptyScreen>(2).setUp(2);              // formation on a flat pitch
    report.add<CondividiConsegneScreen>(3).setUp(3);  // assignments
    report.add<CondividiRisultatoScreen>(4).setUp(4); // result
    report.add<EmptyScreen>(5).setUp(5);              // formation in perspective
}

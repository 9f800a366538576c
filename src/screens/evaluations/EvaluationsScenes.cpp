/*
 * Maps the evaluation scenes to the screens that fill them. The structure scene has three
 * positions: the first two share one screen class, told apart by the Tipo given to its factory,
 * and the third is the player list. The other scenes have a single position.
 */
#include "EvaluationsScenes.h"

#include "ValutazioneCondividiPage.h"
#include "ValutazioneGlobalePage.h"
#include "ValutazioneListaScreen.h"
#include "ValutazioneScreen.h"
#include "ValutazioneStrutturaScreen.h"
#include "screens/SceneNames.h"
#include "screens/SceneTable.h"

void EvaluationsScenes::add(SceneTable &t)
{
    SceneTable::Scene &structures = t.scene(SceneNames::VALUTAZIONE_STRUTTURA, 3);
    using Tipo = ValutazioneStrutturaScreen::Tipo;
    structures.add(1, 1, ValutazioneStrutturaScreen::factory(Tipo::Portiere)).setUp(1); // goalkeepers' structure
    structures.add(2, 2, ValutazioneStrutturaScreen::factory(Tipo::NonPortiere))
        .setUp(2);                                      // the other players' structure
    // ValutazioneCondividiPage::backRoute() names this position by its number, so moving the list
    // means changing that route too.
    structures.add<ValutazioneListaScreen>(3).setUp(3); // players to evaluate
    t.scene(SceneNames::VALUTAZIONE, 1).add<ValutazioneScreen>(1).setUp(1);
    t.scene(SceneNames::VALUTAZIONECONDIVIDI, 1).add<ValutazioneCondividiPage>(1).setUp(1);
    t.scene(SceneNames::VALUTAZIONEGLOBALE, 1).add<ValutazioneGlobalePage>(1).setUp(1);
}

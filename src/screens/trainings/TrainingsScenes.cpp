#include "TrainingsScenes.h"

#include "AllenamentoBorgScreen.h"
#include "AllenamentoCreaRules.h"
#include "AllenamentoFasiScreen.h"
#include "AllenamentoHeaderScreen.h"
#include "AllenamentoPresenzeScreen.h"
#include "screens/EditorFrame.h"
#include "screens/EmptyScreen.h"
#include "screens/SceneNames.h"
#include "screens/SceneTable.h"

void TrainingsScenes::add(SceneTable &t)
{
    SceneTable::Scene &training = t.scene(SceneNames::ALLENAMENTOCREA, 4);
    training.add(1, 4, [](DocumentClass &w) -> Screen * {
        return new EditorFrame(w, AllenamentoCreaRules::rules()); // heading and tab bar of the four tabs
    });
    training.add<AllenamentoHeaderScreen>(1).setUp(1);   // header
    training.add<AllenamentoPresenzeScreen>(2).setUp(2); // attendance
    training.add<AllenamentoFasiScreen>(3).setUp(3);     // phases and their pictures
    training.add<AllenamentoBorgScreen>(4).setUp(4);     // Borg ratings

    SceneTable::Scene &report = t.scene(SceneNames::ALLENAMENTOCONDIVIDI, 3);
    report.add<EmptyScreen>(1).setUp(1); // training report
    report.add<EmptyScreen>(2).setUp(2); // attachment pages
    report.add<EmptyScreen>(3).setUp(3); // bounce position: its step is empty
}

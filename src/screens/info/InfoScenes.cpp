/*
 * Each information page gets a position, a factory and a set-up step of its own.
 */
#include "InfoScenes.h"

#include "DocumentClass.h"
#include "InformazioniScreen.h"
#include "QuestionarioScreen.h"
#include "screens/SceneNames.h"
#include "screens/SceneTable.h"

void InfoScenes::add(SceneTable &t)
{
    SceneTable::Scene &info = t.scene(SceneNames::INFORMAZIONI, 4);
    // The factory captures page by value, because the loop variable is gone by the time a screen
    // is built later.
    for (int page = 1; page <= InformazioniScreen::PAGES; ++page)
        info.add(page, page, [page](DocumentClass &w) -> Screen * { return new InformazioniScreen(w, page); })
            .setUp(page);
    t.scene(SceneNames::QUESTIONARIO, 1).add<QuestionarioScreen>(1).setUp(1);
}

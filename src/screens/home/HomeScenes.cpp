/*
 * Maps the positions of the home scene to the screens shown there. A slide covers a run of
 * positions and leads into a list or menu that holds, so a play entered at 7 runs through 11 and
 * stops at 12. HomeScreen uses the same numbers in its toggles and in positionShown, so both must
 * change together.
 */
#include "HomeScenes.h"

#include "DocumentClass.h"
#include "HomeMenuGallerie.h"
#include "HomeMenuImpostazioni.h"
#include "HomeMenuLavagne.h"
#include "HomeMenuStatistiche.h"
#include "HomeMenuTest.h"
#include "HomeMenuValutazioni.h"
#include "HomeScreen.h"
#include "HomeSlide.h"
#include "screens/SceneNames.h"
#include "screens/SceneTable.h"
#include "screens/info/HomeMenuInfo.h"
#include "screens/info/HomeMenuVisitaci.h"
#include "screens/matches/PartiteScreen.h"
#include "screens/seasons/StagioniScreen.h"
#include "screens/trainings/ListaAllenamentiScreen.h"

void HomeScenes::add(SceneTable &t)
{
    using Step = SceneTable::Step;
    using From = HomeSlide::From;
    // The factory copies its captures and can therefore run after add has returned. The title is
    // captured as a bare pointer, which works because the callers pass string literals.
    auto slide = [](int first, int last, From from, const char *title, QRect target,
                    std::optional<HomeArt::Icon> icon = std::nullopt) {
        return [=](DocumentClass &w) -> Screen * {
            return new HomeSlide(w, first, last, from, QString::fromUtf8(title), target, icon);
        };
    };
    SceneTable::Scene &home = t.scene(SceneNames::HOME, 34);
    // The screen spans the whole scene, but its step is registered for position 1 only.
    home.add<HomeScreen>(1, 34).setUp(1, Step::Holds); // home screen: season bar, home buttons
    home.add(2, 5, slide(2, 5, From::Top, "Le tue stagioni", HomeArt::LIST_PANEL));
    home.add<StagioniScreen>(6).setUp(6, Step::Holds); // seasons panel
    home.add(7, 11, slide(7, 11, From::Left, "Allenamenti", HomeArt::LIST_PANEL));
    home.add<ListaAllenamentiScreen>(12).setUp(12, Step::Holds); // trainings list
    home.add(13, 17, slide(13, 17, From::Left, "Partite", HomeArt::LIST_PANEL));
    home.add<PartiteScreen>(18).setUp(18, Step::Holds); // matches list
    home.add(19, 23, slide(19, 23, From::Left, "Statistiche", HomeMenu::cardRect(5), HomeArt::Icon::Statistiche))
        .setUp(19); // its step does nothing
    home.add<HomeMenuStatistiche>(24).setUp(24, Step::Holds);
    // From here on no slide leads in and nothing holds: HomeScreen shows these positions directly
    // instead of playing up to them.
    home.add<HomeMenuTest>(26).setUp(26);
    home.add<HomeMenuValutazioni>(27).setUp(27);
    home.add<HomeMenuLavagne>(28).setUp(28);
    home.add<HomeMenuGallerie>(30).setUp(30);
    home.add<HomeMenuVisitaci>(32).setUp(32);
    home.add<HomeMenuInfo>(33).setUp(33);
    home.add<HomeMenuImpostazioni>(34).setUp(34);
    // 25, 29 and 31 are vacant.
}

/*
 * Offers the test sessions and four parameter pages of the same scene, and opens none of them when
 * stagioneCaricata returns false. The sessions entry goes straight to position 1. The other four
 * handlers share parametri, which passes through position 1 before it moves on to the page asked
 * for.
 */
#include "HomeMenuTest.h"

#include "App.h"
#include "DocumentClass.h"
#include "HomeScreen.h"
#include "Session.h"
#include "SessionKeys.h"
#include "entity/Test.h"
#include "screens/SceneNames.h"

HomeMenuTest::HomeMenuTest(DocumentClass &window)
    : HomeMenu(window, HomeArt::Icon::Test, QStringLiteral("Test fisici"), 5)
{
    personalizza_btn = addVoce("personalizza_btn", HomeArt::Icon::Test, QStringLiteral("Sessioni di test"),
                               QStringLiteral("Le sessioni di test della stagione, con misure e voti"));
    velo_btn = addVoce("velo_btn", HomeArt::Icon::Velocita, QStringLiteral("Velocità"),
                       QStringLiteral("Parametri del test di velocità"));
    resivelo_btn = addVoce("resivelo_btn", HomeArt::Icon::Resistenza, QStringLiteral("Resistenza alla velocità"),
                           QStringLiteral("Parametri del test di resistenza alla velocità"));
    potaero_btn = addVoce("potaero_btn", HomeArt::Icon::Cuore, QStringLiteral("Potenza aerobica"),
                          QStringLiteral("Parametri del test di potenza aerobica"));
    forza_btn = addVoce("forza_btn", HomeArt::Icon::Forza, QStringLiteral("Forza"),
                        QStringLiteral("Parametri del test di forza"));
}

void HomeMenuTest::setUp(int)
{
    wire(personalizza_btn, &HomeMenuTest::personalizza);
    wire(velo_btn, &HomeMenuTest::velo);
    wire(resivelo_btn, &HomeMenuTest::resivelo);
    wire(potaero_btn, &HomeMenuTest::potaero);
    wire(forza_btn, &HomeMenuTest::forza);
}

void HomeMenuTest::personalizza()
{
    if (!stagioneCaricata())
        return;
    apri(SceneNames::TEST, 1);
}

void HomeMenuTest::velo()
{
    // The page numbers follow the menu order: velo 2, resivelo 3, potaero 4 and forza 5.
    parametri(2);
}

void HomeMenuTest::resivelo()
{
    parametri(3);
}

void HomeMenuTest::potaero()
{
    parametri(4);
}

void HomeMenuTest::forza()
{
    parametri(5);
}
void HomeMenuTest::parametri(int page)
{
    if (!stagioneCaricata())
        return;
    // This has to come before the session is read, because an earlier read could find no record or
    // one left by another season.
    apri(SceneNames::TEST, 1);
    // Without the current season's record in the session the page is not shown, and the window
    // stays where the sessions screen left it.
    const QVariant record = App::getSession().get(SessionKeys::TEST);
    const std::optional<Stagione> season = HomeScreen::stagioneCorrente();
    // The type of the record and the presence of a season are tested before either is used. A
    // record of season 3 found while season 5 is current fails the last test, and the method ends
    // at position 1.
    if (!record.canConvert<Test>() || !season || record.value<Test>().get_id_stag() != season->getId())
        return;
    apri(SceneNames::TEST, page);
}

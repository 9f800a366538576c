/*
 * Four menu entries each lead to one page of the information scene. The constructor creates the
 * entries, setUp connects them to the handlers, and each handler differs only in the page number
 * it passes to apri.
 */
#include "HomeMenuInfo.h"

#include "DocumentClass.h"
#include "screens/SceneNames.h"

// The 4 matches the number of addVoce calls, so a new entry needs both changed.
HomeMenuInfo::HomeMenuInfo(DocumentClass &window) : HomeMenu(window, HomeArt::Icon::Info, QStringLiteral("Info"), 4)
{
    infoapp_btn = addVoce("infoapp_btn", HomeArt::Icon::Info, QStringLiteral("Informazioni su Orvalda"),
                          QStringLiteral("Che cos'è e che cosa fa per te"));
    usoapp_btn = addVoce("usoapp_btn", HomeArt::Icon::Elenco, QStringLiteral("Come si usa"),
                         QStringLiteral("I primi passi e il lavoro della stagione"));
    pulsa_btn = addVoce("pulsa_btn", HomeArt::Icon::Moduli, QStringLiteral("I pulsanti"),
                        QStringLiteral("Dove porta ogni pulsante della schermata principale"));
    homeapp_btn = addVoce("homeapp_btn", HomeArt::Icon::Stemma, QStringLiteral("La schermata principale"),
                          QStringLiteral("La stagione, il livello, le foto e i menu"));
}

void HomeMenuInfo::setUp(int)
{
    wire(infoapp_btn, &HomeMenuInfo::infoapp);
    wire(usoapp_btn, &HomeMenuInfo::usoapp);
    wire(pulsa_btn, &HomeMenuInfo::pulsa);
    wire(homeapp_btn, &HomeMenuInfo::homeapp);
}

void HomeMenuInfo::infoapp()
{
    // The numbers 1 to 4 in these handlers must keep the order of PageNames in
    // InformazioniScreen.cpp, which picks the content by page number.
    apri(SceneNames::INFORMAZIONI, 1);
}

void HomeMenuInfo::usoapp()
{
    apri(SceneNames::INFORMAZIONI, 2);
}

void HomeMenuInfo::pulsa()
{
    apri(SceneNames::INFORMAZIONI, 3);
}

void HomeMenuInfo::homeapp()
{
    apri(SceneNames::INFORMAZIONI, 4);
}

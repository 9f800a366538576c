/*
 * A menu of two galleries: the constructor places the entries, setUp ties each to its handler, and
 * the handlers open the scenes, with a season required for the second only.
 */
#include "HomeMenuGallerie.h"

#include "DocumentClass.h"
#include "screens/SceneNames.h"

// The 2 sizes the card and must match the number of addVoce calls below.
HomeMenuGallerie::HomeMenuGallerie(DocumentClass &window)
    : HomeMenu(window, HomeArt::Icon::Galleria, QStringLiteral("Galleria"), 2)
{
    galleria_lavagne = addVoce("galleria_lavagne", HomeArt::Icon::Lavagne, QStringLiteral("Esercizi e lavagne"),
                               QStringLiteral("Le immagini salvate dalle lavagne e gli esercizi"));
    galleria_stagione = addVoce("galleria_stagione", HomeArt::Icon::Immagine, QStringLiteral("Immagini della stagione"),
                                QStringLiteral("I report e le immagini salvati nella stagione corrente"));
}

void HomeMenuGallerie::setUp(int)
{
    // The menu is shown, never played, so this only makes sure nothing runs on past it.
    doc().hold();
    wire(galleria_lavagne, &HomeMenuGallerie::apri_galleria_lavagne);
    wire(galleria_stagione, &HomeMenuGallerie::apri_galleria_stagione);
}

void HomeMenuGallerie::apri_galleria_lavagne()
{
    apri(SceneNames::GALLERIA_ESERCIZIO, 1);
}

void HomeMenuGallerie::apri_galleria_stagione()
{
    // Tested at the tap, so a season loaded after setUp counts.
    if (!stagioneCaricata())
        return;
    apri(SceneNames::GALLERIA_STAGIONE, 1);
}

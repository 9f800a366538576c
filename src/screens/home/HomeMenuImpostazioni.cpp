/*
 * Fills the settings menu with four entries, each leading to its own page of one settings scene.
 * The constructor creates the entries through addVoce and keeps their pointers; setUp then ties
 * each pointer to a method that calls apri with the shared scene name and a page number, 1 to 4 in
 * the order of the entries.
 */
#include "HomeMenuImpostazioni.h"

#include "DocumentClass.h"
#include "screens/SceneNames.h"

// The last argument, 4, matches the number of addVoce calls below, so a new entry changes it too,
// besides needing its own wire call and method.
HomeMenuImpostazioni::HomeMenuImpostazioni(DocumentClass &window)
    : HomeMenu(window, HomeArt::Icon::Impostazioni, QStringLiteral("Impostazioni"), 4)
{
    impo_screen_btn = addVoce("impo_screen_btn", HomeArt::Icon::Immagine, QStringLiteral("Qualità delle immagini"),
                              QStringLiteral("La qualità dei report salvati come immagine"));
    impo_mister_btn = addVoce("impo_mister_btn", HomeArt::Icon::Mister, QStringLiteral("Dati del mister"),
                              QStringLiteral("Il tuo nome e il tuo cognome"));
    impo_test_btn = addVoce("impo_test_btn", HomeArt::Icon::Test, QStringLiteral("Voti dei test"),
                            QStringLiteral("Il voto più basso e il più alto dei test fisici"));
    Impo_backup_btn = addVoce("Impo_backup_btn", HomeArt::Icon::Database, QStringLiteral("Backup e ripristino"),
                              QStringLiteral("Salva una copia dei tuoi dati o ripristinala"));
}

void HomeMenuImpostazioni::setUp(int)
{
    wire(impo_screen_btn, &HomeMenuImpostazioni::impo_screen);
    wire(impo_mister_btn, &HomeMenuImpostazioni::impo_mister);
    wire(impo_test_btn, &HomeMenuImpostazioni::impo_test);
    wire(Impo_backup_btn, &HomeMenuImpostazioni::impo_backup);
}

void HomeMenuImpostazioni::impo_screen()
{
    apri(SceneNames::IMPOSTAZIONI, 1);
}

void HomeMenuImpostazioni::impo_mister()
{
    apri(SceneNames::IMPOSTAZIONI, 2);
}

void HomeMenuImpostazioni::impo_test()
{
    apri(SceneNames::IMPOSTAZIONI, 3);
}

void HomeMenuImpostazioni::impo_backup()
{
    apri(SceneNames::IMPOSTAZIONI, 4);
}

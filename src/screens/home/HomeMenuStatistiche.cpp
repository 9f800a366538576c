/*
 * Builds a menu of five entries, each leading to a scene of its own at position 1. The constructor
 * creates the entries, and setUp connects them to handlers that do nothing but call apri with a
 * scene name.
 */
#include "HomeMenuStatistiche.h"

#include "DocumentClass.h"
#include "screens/SceneNames.h"

// HomeScenes passes the same 5 to HomeMenu::cardRect for the slide that ends in this menu, so a
// change in the number of entries has to be made in both places.
HomeMenuStatistiche::HomeMenuStatistiche(DocumentClass &window)
    : HomeMenu(window, HomeArt::Icon::Statistiche, QStringLiteral("Statistiche"), 5)
{
    stati_gioc_btn = addVoce("stati_gioc_btn", HomeArt::Icon::Giocatore, QStringLiteral("Giocatori"),
                             QStringLiteral("Presenze, minuti, gol e voti di ogni giocatore"));
    stati_all_btn = addVoce("stati_all_btn", HomeArt::Icon::Allenamenti, QStringLiteral("Allenamenti"),
                            QStringLiteral("Gli allenamenti della stagione con le loro fasi"));
    stati_part_btn = addVoce("stati_part_btn", HomeArt::Icon::Partite, QStringLiteral("Partite"),
                             QStringLiteral("Le partite della stagione con i risultati"));
    stati_schede_btn = addVoce("stati_schede_btn", HomeArt::Icon::Elenco, QStringLiteral("Scheda giocatore"),
                               QStringLiteral("Calendario degli allenamenti e scheda partite di un giocatore"));
    stati_presenze_btn = addVoce("stati_presenze_btn", HomeArt::Icon::Calendario, QStringLiteral("Presenze mensili"),
                                 QStringLiteral("Le presenze agli allenamenti mese per mese"));
}

void HomeMenuStatistiche::setUp(int)
{
    wire(stati_gioc_btn, &HomeMenuStatistiche::stati_gioc);
    wire(stati_all_btn, &HomeMenuStatistiche::stati_all);
    wire(stati_part_btn, &HomeMenuStatistiche::stati_part);
    wire(stati_schede_btn, &HomeMenuStatistiche::stati_schede);
    wire(stati_presenze_btn, &HomeMenuStatistiche::stati_presenze);
}

void HomeMenuStatistiche::stati_gioc()
{
    apri(SceneNames::STATISTICHEGIOCATORI, 1);
}

void HomeMenuStatistiche::stati_all()
{
    apri(SceneNames::STATISTICHEALLENAMENTI, 1);
}

void HomeMenuStatistiche::stati_part()
{
    apri(SceneNames::STATISTICHEPARTITA, 1);
}

void HomeMenuStatistiche::stati_schede()
{
    // The player sheet opens STATISTICHEPRESENZE, while the monthly attendance entry opens
    // STATISTICHEALLENAMENTIPRESENZE; the two names are easy to swap.
    apri(SceneNames::STATISTICHEPRESENZE, 1);
}

void HomeMenuStatistiche::stati_presenze()
{
    apri(SceneNames::STATISTICHEALLENAMENTIPRESENZE, 1);
}

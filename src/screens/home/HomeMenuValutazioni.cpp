/*
 * Offers three entries that all lead into one scene, at different positions. The constructor
 * creates them and setUp wires each to its handler. Rating players depends on a current season,
 * while the two structure editors open without that check.
 */
#include "HomeMenuValutazioni.h"

#include "DocumentClass.h"
#include "screens/SceneNames.h"

HomeMenuValutazioni::HomeMenuValutazioni(DocumentClass &window)
    : HomeMenu(window, HomeArt::Icon::Valutazioni, QStringLiteral("Valutazioni"), 3)
{
    creavaluta_btn = addVoce("creavaluta_btn", HomeArt::Icon::Valutazioni, QStringLiteral("Valuta i giocatori"),
                             QStringLiteral("Scegli un giocatore della rosa e compila la sua valutazione"));
    personalizza_btn =
        addVoce("personalizza_btn", HomeArt::Icon::Elenco, QStringLiteral("Struttura giocatori di movimento"),
                QStringLiteral("Categorie e voci di valutazione dei giocatori di movimento"));
    personalizza1_btn = addVoce("personalizza1_btn", HomeArt::Icon::Portiere, QStringLiteral("Struttura portieri"),
                                QStringLiteral("Categorie e voci di valutazione dei portieri"));
}

void HomeMenuValutazioni::setUp(int)
{
    wire(creavaluta_btn, &HomeMenuValutazioni::creavaluta);
    wire(personalizza_btn, &HomeMenuValutazioni::personalizza);
    wire(personalizza1_btn, &HomeMenuValutazioni::personalizza1);
}

void HomeMenuValutazioni::creavaluta()
{
    // A false result ends the tap here and the menu stays on screen.
    if (!stagioneCaricata())
        return;
    apri(SceneNames::VALUTAZIONE_STRUTTURA, 3);
}

void HomeMenuValutazioni::personalizza()
{
    // Position 2 edits the outfield structure and position 1 the goalkeeper structure, so the
    // numbers run against the order of the entries.
    apri(SceneNames::VALUTAZIONE_STRUTTURA, 2);
}

void HomeMenuValutazioni::personalizza1()
{
    apri(SceneNames::VALUTAZIONE_STRUTTURA, 1);
}

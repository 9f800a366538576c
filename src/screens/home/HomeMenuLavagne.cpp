/*
 * Builds a menu of three entries that lead to three separate scenes. The constructor creates the
 * entries and keeps their pointers, and setUp wires each pointer to a method that opens its scene
 * at position 1. None of these methods checks for a current season before it calls apri.
 */
#include "HomeMenuLavagne.h"

#include "DocumentClass.h"
#include "screens/SceneNames.h"

HomeMenuLavagne::HomeMenuLavagne(DocumentClass &window)
    : HomeMenu(window, HomeArt::Icon::Lavagne, QStringLiteral("Lavagne"), 3)
{
    schemi_btn = addVoce("schemi_btn", HomeArt::Icon::Allenamenti, QStringLiteral("Lavagna esercizi"),
                         QStringLiteral("Disegna esercizi con attrezzi, linee, forme e testo"));
    lavagna_btn = addVoce("lavagna_btn", HomeArt::Icon::Tattica, QStringLiteral("Lavagna tattica"),
                          QStringLiteral("Muovi le due squadre sul campo"));
    moduli_btn = addVoce("moduli_btn", HomeArt::Icon::Moduli, QStringLiteral("Lavagna moduli"),
                         QStringLiteral("I moduli di gioco da 5 a 11 giocatori"));
}

void HomeMenuLavagne::setUp(int)
{
    wire(schemi_btn, &HomeMenuLavagne::schemi);
    wire(lavagna_btn, &HomeMenuLavagne::lavagna);
    wire(moduli_btn, &HomeMenuLavagne::moduli);
}

void HomeMenuLavagne::schemi()
{
    apri(SceneNames::LAVAGNA_ESERCIZI, 1);
}

void HomeMenuLavagne::lavagna()
{
    apri(SceneNames::LAVAGNA_TATTICA, 1);
}

void HomeMenuLavagne::moduli()
{
    apri(SceneNames::LAVAGNA_MODULI, 1);
}

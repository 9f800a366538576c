/*
 * Gives the shared library screen the intermediate level's content file and topics, and ties each
 * wired button to a handler of its own. Wiring happens at the menu position, after the base
 * constructor has made the buttons; from then on a click goes through its handler to openTopic,
 * openLevel or leave.
 */
#include "LivelloIntermedioScreen.h"

#include "DocumentClass.h"
#include "Symbols.h"

#include <QPushButton>

// Six topics fill positions 7 to 12, the range registered for this screen. Another topic would run
// into 13, where the advanced menu starts.
LivelloIntermedioScreen::LivelloIntermedioScreen(DocumentClass &window)
    : LivelliScreen(window, Symbols::LIVELLO_INTER, QStringLiteral("livello_intermedio"), QStringLiteral("1"),
                    {{"riscaldamentoin", "Riscaldamento"},
                     {"tecnicain", "Tecnica"},
                     {"situazionein", "Situazioni di gioco"},
                     {"possessoin", "Possesso palla"},
                     {"giocoin", "Giochi"},
                     {"partitain", "La partita"}})
{
}

void LivelloIntermedioScreen::setUp(int position)
{
    if (position != menu())
        return;
    wire(levelButton(Symbols::LIVELLO_PRINC), &LivelloIntermedioScreen::principiante1_level);
    wire(levelButton(Symbols::LIVELLO_AVANZ), &LivelloIntermedioScreen::avanzato1_level);
    wire(exitButton(), &LivelloIntermedioScreen::esci1_livelli);
    doc().hold();
    // The indexes follow the constructor's topic list, and at() requires each of them to exist, so
    // the list may not become shorter than the wiring.
    wire(topicButtons().at(0), &LivelloIntermedioScreen::riscaldamentoin);
    wire(topicButtons().at(1), &LivelloIntermedioScreen::tecnicain);
    wire(topicButtons().at(2), &LivelloIntermedioScreen::situazionein);
    wire(topicButtons().at(3), &LivelloIntermedioScreen::possessoin);
    wire(topicButtons().at(4), &LivelloIntermedioScreen::giocoin);
    wire(topicButtons().at(5), &LivelloIntermedioScreen::partitain);
}

// The handler's index must equal the one it is wired to: 0 leads to 6 + 1 + 0 = 7, the page loaded
// for this topic.
void LivelloIntermedioScreen::riscaldamentoin()
{
    openTopic(0);
}

void LivelloIntermedioScreen::tecnicain()
{
    openTopic(1);
}

void LivelloIntermedioScreen::situazionein()
{
    openTopic(2);
}

void LivelloIntermedioScreen::possessoin()
{
    openTopic(3);
}

void LivelloIntermedioScreen::giocoin()
{
    openTopic(4);
}

void LivelloIntermedioScreen::partitain()
{
    openTopic(5);
}

void LivelloIntermedioScreen::principiante1_level()
{
    openLevel(Symbols::LIVELLO_PRINC);
}

void LivelloIntermedioScreen::avanzato1_level()
{
    openLevel(Symbols::LIVELLO_AVANZ);
}

void LivelloIntermedioScreen::esci1_livelli()
{
    leave();
}

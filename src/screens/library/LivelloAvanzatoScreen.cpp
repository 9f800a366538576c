/*
 * Supplies the advanced level's content file and topics to the shared library screen and connects
 * its buttons to named handlers. The base constructor creates the buttons, setUp wires them at the
 * menu position, and the handlers pass a topic index, a level or the exit on to the base class.
 */
#include "LivelloAvanzatoScreen.h"

#include "DocumentClass.h"
#include "Symbols.h"

#include <QPushButton>

// The list order fixes the numbering: entry 0 is topic button 0 and position 14, entry 5 is button
// 5 and position 19. Moving or adding an entry also affects the indexes in setUp and the handlers.
LivelloAvanzatoScreen::LivelloAvanzatoScreen(DocumentClass &window)
    : LivelliScreen(window, Symbols::LIVELLO_AVANZ, QStringLiteral("livello_avanzato"), QStringLiteral("2"),
                    {{"riscaldamentoav", "Riscaldamento"},
                     {"tecnicaav", "Tecnica"},
                     {"situazioneav", "Situazioni di gioco"},
                     {"possessoav", "Possesso palla"},
                     {"giocoav", "Giochi"},
                     {"partitaav", "La partita"}})
{
}

void LivelloAvanzatoScreen::setUp(int position)
{
    // The topic positions need no hold call here, since the scene table registers them as steps
    // that hold.
    if (position != menu())
        return;
    wire(levelButton(Symbols::LIVELLO_PRINC), &LivelloAvanzatoScreen::principiante2_level);
    wire(levelButton(Symbols::LIVELLO_INTER), &LivelloAvanzatoScreen::intermedio2_level);
    wire(exitButton(), &LivelloAvanzatoScreen::esci2_livelli);
    doc().hold();
    wire(topicButtons().at(0), &LivelloAvanzatoScreen::riscaldamentoav);
    wire(topicButtons().at(1), &LivelloAvanzatoScreen::tecnicaav);
    wire(topicButtons().at(2), &LivelloAvanzatoScreen::situazioneav);
    wire(topicButtons().at(3), &LivelloAvanzatoScreen::possessoav);
    wire(topicButtons().at(4), &LivelloAvanzatoScreen::giocoav);
    wire(topicButtons().at(5), &LivelloAvanzatoScreen::partitaav);
}

void LivelloAvanzatoScreen::riscaldamentoav()
{
    openTopic(0);
}

void LivelloAvanzatoScreen::tecnicaav()
{
    openTopic(1);
}

void LivelloAvanzatoScreen::situazioneav()
{
    openTopic(2);
}

void LivelloAvanzatoScreen::possessoav()
{
    openTopic(3);
}

void LivelloAvanzatoScreen::giocoav()
{
    openTopic(4);
}

void LivelloAvanzatoScreen::partitaav()
{
    openTopic(5);
}

void LivelloAvanzatoScreen::principiante2_level()
{
    openLevel(Symbols::LIVELLO_PRINC);
}

void LivelloAvanzatoScreen::intermedio2_level()
{
    openLevel(Symbols::LIVELLO_INTER);
}

void LivelloAvanzatoScreen::esci2_livelli()
{
    leave();
}

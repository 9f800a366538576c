/*
 * Configures the shared library screen for the beginner level, with four topics, and connects its
 * buttons. setUp wires them at the menu position only, and the handlers leave all navigation to
 * the base class.
 */
#include "LivelloPrincipianteScreen.h"

#include "DocumentClass.h"
#include "Symbols.h"

#include <QPushButton>

// The names double as page keys in the content file and as the stems of button names, so
// "sviluppo" loads that page and names its button sviluppo_btn. Renaming one affects both.
LivelloPrincipianteScreen::LivelloPrincipianteScreen(DocumentClass &window)
    : LivelliScreen(window, Symbols::LIVELLO_PRINC, QStringLiteral("livello_principiante"), QStringLiteral(""),
                    {{"messainmoto", "Messa in moto"},
                     {"sviluppo", "Sviluppo motorio"},
                     {"tecnica1", "Tecnica"},
                     {"partita1", "La partita"}})
{
}

void LivelloPrincipianteScreen::setUp(int position)
{
    if (position != menu())
        return;
    wire(levelButton(Symbols::LIVELLO_INTER), &LivelloPrincipianteScreen::intermedio_level);
    wire(levelButton(Symbols::LIVELLO_AVANZ), &LivelloPrincipianteScreen::avanzato_level);
    wire(exitButton(), &LivelloPrincipianteScreen::esci_livelli);
    doc().hold();
    // Four topics give indexes 0 to 3 and positions 2 to 5; a fifth would land on 6, the
    // intermediate menu.
    wire(topicButtons().at(0), &LivelloPrincipianteScreen::messainmoto);
    wire(topicButtons().at(1), &LivelloPrincipianteScreen::sviluppo);
    wire(topicButtons().at(2), &LivelloPrincipianteScreen::tecnica1);
    wire(topicButtons().at(3), &LivelloPrincipianteScreen::partita1);
}

void LivelloPrincipianteScreen::messainmoto()
{
    openTopic(0);
}

void LivelloPrincipianteScreen::sviluppo()
{
    openTopic(1);
}

void LivelloPrincipianteScreen::tecnica1()
{
    openTopic(2);
}

void LivelloPrincipianteScreen::partita1()
{
    openTopic(3);
}

void LivelloPrincipianteScreen::intermedio_level()
{
    openLevel(Symbols::LIVELLO_INTER);
}

void LivelloPrincipianteScreen::avanzato_level()
{
    openLevel(Symbols::LIVELLO_AVANZ);
}

void LivelloPrincipianteScreen::esci_livelli()
{
    leave();
}

#pragma once

#include "LivelliScreen.h"

// `livelli` 1 to 5: the beginner menu and its topic pages.
class LivelloPrincipianteScreen : public LivelliScreen
{
    Q_OBJECT
public:
    explicit LivelloPrincipianteScreen(DocumentClass &window);

    // The menu's set-up step wires every button; the topic positions only hold.
    void setUp(int position) override;

    void messainmoto();
    void sviluppo();
    void tecnica1();
    void partita1();

    void intermedio_level();
    void avanzato_level();
    void esci_livelli();
};

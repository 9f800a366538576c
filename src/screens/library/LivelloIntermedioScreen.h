#pragma once

#include "LivelliScreen.h"

// `livelli` 6 to 12: the intermediate menu and its topic pages.
class LivelloIntermedioScreen : public LivelliScreen
{
    Q_OBJECT
public:
    explicit LivelloIntermedioScreen(DocumentClass &window);

    // The menu's set-up step wires every button; the topic positions only hold.
    void setUp(int position) override;

    void riscaldamentoin();
    void tecnicain();
    void situazionein();
    void possessoin();
    void giocoin();
    void partitain();

    void principiante1_level();
    void avanzato1_level();
    void esci1_livelli();
};

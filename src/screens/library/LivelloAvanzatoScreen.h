#pragma once

#include "LivelliScreen.h"

// `livelli` 13 to 19: the advanced menu and its topic pages.
class LivelloAvanzatoScreen : public LivelliScreen
{
    Q_OBJECT
public:
    explicit LivelloAvanzatoScreen(DocumentClass &window);

    // The menu's set-up step wires every button; the topic positions only hold.
    void setUp(int position) override;

    void riscaldamentoav();
    void tecnicaav();
    void situazioneav();
    void possessoav();
    void giocoav();
    void partitaav();

    void principiante2_level();
    void intermedio2_level();
    void esci2_livelli();
};

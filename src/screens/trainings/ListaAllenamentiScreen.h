#pragma once

#include "entity/Allenamento.h"
#include "screens/Screen.h"

#include <QList>
#include <QPointer>

class AllenamentoLineGui;
class QFrame;
class QLabel;
class QPushButton;
class TouchList;
class TouchListItem;

// `home` 12: the current season's trainings, done and planned, in two kinetic lists of which one
// is shown at a time, over the home screen. Leads to the training editor for a new training or the
// selected one, and deletes the selected one after a confirmation. A training counts as done when
// its time is earlier than the moment the lists are filled (Clock::now()).
class ListaAllenamentiScreen : public Screen
{
    Q_OBJECT
public:
    // Where the screen's panel lies on the stage: where the seasons panel lies, beneath the home
    // screen's season bar and beside its buttons, which stay usable over every list of `home`.
    static constexpr int PANEL_X = 232;
    static constexpr int PANEL_Y = 100;
    static constexpr int PANEL_WIDTH = 1024;
    static constexpr int PANEL_HEIGHT = 669;
    static constexpr int LIST_WIDTH = 680;
    static constexpr int LIST_HEIGHT = 555;

    explicit ListaAllenamentiScreen(DocumentClass &window);

    void setUp(int position) override;

    void refresh_list_allenamenti();
    void handleAllenSelected(TouchListItem *item);
    void showProgrammati();
    void showSvolti();
    void goto_creallena();
    void modifica_allenamento();
    void cancella_allenamento();
    void cancella_allenamento_action();

    QFrame *back_allen_list;
    QPushButton *svolti_btn;
    QPushButton *programmati_btn;
    QPushButton *creallena_btn;
    QPushButton *modificallena_btn;
    QPushButton *cancellallena_bnt;

    QPointer<TouchList> allen_prev_touchl; // done
    QPointer<TouchList> allen_next_touchl; // planned
    QPointer<AllenamentoLineGui> scelta_item;

    int id_stagione = -1;
    QList<Allenamento> allenamenti;

private:
    TouchList *makeList();
    void updateLooks();

    // One row of a list: the training's place in `allenamenti`, its number and its band.
    struct Riga
    {
        int indice;
        int numero;
        bool banda;
    };

    QFrame *m_panel;
    QLabel *m_vuoto;
    QList<Riga> m_svolti;
    QList<Riga> m_programmati;
};

#pragma once

#include "screens/EditorTab.h"

#include <QList>
#include <QPointer>

class CellaConv;
class CellaConvNo;
class CellaConvSi;
class Convocato;
class QPushButton;
class ScrollPane;
class popup_inseriscigiocatore;

// `partitacrea` 2, the match editor's call-ups tab: one scrolling grid of name cells, the called-up
// players above a divider (with the call-up and exclude buttons) and those left at home below it,
// and a side panel that follows the selection: the button that adds a player from outside the
// squad when nothing is selected, the reason buttons while players left at home are selected,
// nothing while called-up players are. Its save writes the call-ups of the working copy `cur_par`.
//
// The selection holds one kind of cell at a time; `selection` counts it, called-up cells upwards and
// the others downwards.
class PartitaConvocatiScreen : public EditorTab
{
    Q_OBJECT
public:
    static constexpr int PER_RIGA = 4;
    static constexpr int CELL_HEIGHT = 68;
    static constexpr int GAP_DIVISORE = 4;

    explicit PartitaConvocatiScreen(DocumentClass &window);
    ~PartitaConvocatiScreen() override;

    void setUp(int position) override;
    int saveStep() override;

    int salva_partita_f2() { return saveStep(); }
    void salva_diretto_partita_f2() { salvaSoltanto(); }
    void esci_partita_f2() { esci(); }
    void salva_ed_esci_partita_f2() { salvaEdEsci(); }
    void esci_da_creapartita_f2() { lascia(); }
    void condividi_partita_f2() { condividi(); }

    // Adds the step to the selection counter, brings the side panel in line and answers the counter.
    int conv_selection(int n = 0);
    void diventa_convocato();
    void diventa_nonconvocato();
    void motiva_nonconvocazione(int codice);
    void posiziona_celle2();
    void mostra_popup_inserisci_esterno();
    void ok_inserisci_esterno();

    static bool sortAlphabeticalConvSi(const CellaConvSi *a, const CellaConvSi *b);
    static bool sortAlphabeticalConvNo(const CellaConvNo *a, const CellaConvNo *b);

    // The side panel's state: 1 nothing selected, 2 players left at home selected, 3 called-up ones.
    int infoState() const { return m_infoState; }
    // The outside-player form while it is open.
    popup_inseriscigiocatore *popup() const;
    ScrollPane *pane() const { return m_pane; }

    QList<CellaConvSi *> convocati_array;
    QList<CellaConvNo *> nonconvocati_array;
    int selection = 0;

    QWidget *back_convocati;
    QWidget *divisore_convocati_mc;
    QPushButton *convoca_btn;
    QPushButton *escludi_btn;
    QWidget *info_motiv_switch;
    QPushButton *inserisci_esterno_btn;
    QPushButton *motivo_IM;
    QPushButton *motivo_ST;
    QPushButton *motivo_A;
    QPushButton *motivo_MD;
    QPushButton *motivo_ND;
    QPushButton *motivo_X;
    QPushButton *salva_partita_f2_btn;
    QPushButton *esci_partita_f2_btn;
    QPushButton *partita_condividi_f2_btn;

private:
    void tap(CellaConv *cell);
    void setInfoState(int state);
    // The grid made again from the working copy's call-ups.
    void riempiGriglia();
    void svuotaGriglia();
    CellaConvSi *aggiungiConvocato(const Convocato &c);
    CellaConvNo *aggiungiNonConvocato(const Convocato &c);
    int maxConvocati() const;
    void aggiornaConteggio();

    ScrollPane *m_pane;
    QList<QWidget *> m_pagine;
    int m_infoState = 1;
    QPointer<popup_inseriscigiocatore> m_popup;
};

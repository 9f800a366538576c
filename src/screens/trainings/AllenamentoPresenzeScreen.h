#pragma once

#include "entity/Allenamento.h"
#include "screens/EditorTab.h"

#include <QList>

class CellaAllen;
class CellaAllenAss;
class CellaAllenPres;
class QLabel;
class QStackedWidget;
class ScrollPane;

// `allenamentocrea` 2, the training editor's attendance tab: every player with an attendance row
// as a cell, the present ones above the divider and the absent ones below it, in a scrolling grid
// of four cells a row (a full squad is ten rows). The coach selects cells of one group at a time;
// the panel beside the grid then offers bibs for present players or reasons for absent ones, and
// the divider's buttons move the selected players to the other group (dropping bib or reason).
// Built afresh from the session's cur_allenamento at every entry; only presente and casacca are
// written, so the Borg ratings of the same rows stay as they are.
class AllenamentoPresenzeScreen : public EditorTab
{
    Q_OBJECT
public:
    static constexpr int cell_per_row = 4;
    static constexpr int DIVIDER_HEIGHT = 64;
    // Between the divider and the first row of absent players.
    static constexpr int DIVIDER_GAP = 4;

    // The states of the panel `casac_motiv_switch`, its pages in this order.
    enum Pannello
    {
        Vuoto = 0,
        Casacche = 1,
        Motivi = 2,
    };

    explicit AllenamentoPresenzeScreen(DocumentClass &window);

    void setUp(int position) override;
    int saveStep() override { return salva_allenamento_f2(); }

    // Adds n to the selection counter, shows the panel for the new total and returns it.
    int gioc_selection(int n);
    void colora_celle(int casacca);
    void assegna_motivo(int motivo);
    void diventa_assente();
    void diventa_presente();
    void posiziona_celle();
    int salva_allenamento_f2();

    Pannello pannello() const;

    QList<CellaAllenPres *> presenze_array;
    QList<CellaAllenAss *> assenze_array;
    int selection = 0;

    ScrollPane *griglia_presenze;
    QWidget *back_presenze;
    QWidget *divisore_mc;
    QPushButton *diventa_assente_btn;
    QPushButton *diventa_presente_btn;
    QStackedWidget *casac_motiv_switch;

    QPushButton *rosso_btn;
    QPushButton *giallo_btn;
    QPushButton *blu_btn;
    QPushButton *arancione_btn;
    QPushButton *bianco_btn;
    QPushButton *motivo_IN;
    QPushButton *motivo_PF;
    QPushButton *motivo_SL;
    QPushButton *motivo_G;
    QPushButton *motivo_NG;
    QPushButton *motivo_X;

private:
    CellaAllenPres *addPresente(int idGiocatore, const QString &nome, int casacca);
    CellaAllenAss *addAssente(int idGiocatore, const QString &nome, int motivo);
    void clearCells();
    QWidget *buildPage(const QString &titolo);

    std::optional<Allenamento> m_allenamento;
};

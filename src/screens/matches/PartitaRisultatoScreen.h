#pragma once

#include "entity/Convocato.h"
#include "popup_contatore.h"
#include "screens/EditorTab.h"

#include <QList>
#include <QPointer>

class ElidingLabel;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class ScrollPane;
class risultato_giocatore;

// `partitacrea` 5, the match editor's result tab: the two goal counters with the teams' names, the
// notes on the match and on the opponents, and one row per shirt slot of the formation up to the
// last one in use, whose player's minutes, goals, assists, cards and mark the counters popup sets.
// It works on the call-ups of a clone of the session's match; its save writes the score, the notes
// and every call-up's counters, with the header's pending kick-off and place.
class PartitaRisultatoScreen : public EditorTab
{
    Q_OBJECT
public:
    static constexpr int RIGHE = 22;

    explicit PartitaRisultatoScreen(DocumentClass &window);
    ~PartitaRisultatoScreen() override;

    void setUp(int position) override;
    int saveStep() override;

    int salva_partita_f5() { return saveStep(); }
    void salva_partita_diretta_f5() { salvaSoltanto(); }
    void esci_partita_f5() { esci(); }
    void salva_ed_esci_partita_f5() { salvaEdEsci(); }
    void esci_da_creapartita_f5() { lascia(); }
    void condividi_partita_f5() { condividi(); }

    void mostra_contatori(risultato_giocatore *riga);
    void ok_contatore();
    void gol_casa_up();
    void gol_casa_down();
    void gol_ospite_up();
    void gol_ospite_down();
    void mark_as_modified_par_f4_event() { mark_as_modified_par_f4(); }
    void mark_as_modified_par_f4() { setModified(true); }

    // One entry of the register: the row of slot i and the call-up it holds.
    struct RigaRis
    {
        risultato_giocatore *riga = nullptr;
        int convocato = -1; // index in convocati(), or -1 for a free slot
    };

    // The rows shown, slot by slot; none past the last slot in use.
    QList<RigaRis> RIS_GIOC_LIST;
    const QList<Convocato> &convocati() const { return m_convocati; }
    int selected_index = -1;

    popup_contatore *popupContatori() const { return popup_contatori_ris; }

    ScrollPane *Pane_risultato;
    QWidget *risultato_cellacompleta_mc = nullptr;
    ScrollPane *Pane_commento;
    QWidget *commento_partita_mc;
    QPlainTextEdit *note_tf;
    QPlainTextEdit *note_avv_tf;
    QLabel *ris_tipo_partita_btn;
    ElidingLabel *ris_squadra_casa_tf;
    ElidingLabel *ris_squadra_ospite_tf;
    QLabel *gol_casa_tf;
    QLabel *gol_ospite_tf;
    QPushButton *gol_casa_up_btn;
    QPushButton *gol_casa_down_btn;
    QPushButton *gol_ospite_up_btn;
    QPushButton *gol_ospite_down_btn;
    QPushButton *salva_partita_f5_btn;
    QPushButton *esci_partita_f5_btn;
    QPushButton *condividi_partita_f5_btn;

private:
    static void passoGol(QLabel *gol, int verso);
    void mostraRiga(int slot, bool minutiADueCifre);

    QList<Convocato> m_convocati;
    QPointer<popup_contatore> popup_contatori_ris;
};

#pragma once

#include "entity/Convocato.h"
#include "popup_cambionumero.h"
#include "popup_convocati.h"
#include "popup_moduli_casa.h"
#include "screens/EditorTab.h"

#include <QList>
#include <QPointer>

class QLabel;
class QPushButton;
class ScrollPane;
class attiva_avversari_282;
class campoegiocatori_284;

// `partitacrea` 3, the match editor's formation tab: the shirt table (the first N rows are the
// starting slots, one to one with the own shirts on the pitch, the rest the bench), the pitch with
// both teams, the two teams' show-or-hide switches and the layout chooser. It works on the call-ups
// of a copy of the session's match; its save writes their slots and numbers, both teams' positions
// as fractions of the pitch and the two visibility flags.
class PartitaFormazioneScreen : public EditorTab
{
    Q_OBJECT
public:
    static constexpr int ROW_HEIGHT = 54;
    static constexpr int BAND_HEIGHT = 30;

    explicit PartitaFormazioneScreen(DocumentClass &window);
    ~PartitaFormazioneScreen() override;

    void setUp(int position) override;
    int saveStep() override;
    bool movedSinceSave() const override;

    int salva_partita_f3() { return saveStep(); }
    void salva_diretto_partita_f3() { salvaSoltanto(); }
    void esci_partita_f3() { esci(); }
    void salva_ed_esci_partita_f3() { salvaEdEsci(); }
    void esci_da_creapartita_f3() { lascia(); }
    void condividi_partita_f3() { condividi(); }

    void mostra_elenco_convocati(int row);
    void assegna_maglia(int entry);
    void chiudi_popup_convocati();
    void togli_assegnazione_maglia(int row);
    void mostra_selettore_maglia(int row);
    void ok_cambia_numero();
    void mostra_popup_moduli_casa();
    void carica_modulo(const QString &key);
    void mark_as_modified_par_f2() { setModified(true); }

    // One row of the shirt table.
    struct RigaConv
    {
        QPushButton *convocatotf = nullptr;
        QPushButton *magliatf = nullptr;
        int convocato = -1; // index in convocati(), or -1 for an empty row
        int numero = 0;     // what the shirt field shows
    };

    QList<RigaConv> CONV_TABLE;
    const QList<Convocato> &convocati() const { return m_convocati; }
    int numGiocatori() const { return m_n; }

    campoegiocatori_284 *campo;
    attiva_avversari_282 *miaSquadraSwitcher_btn;
    attiva_avversari_282 *avversariSwitcher_btn;
    ScrollPane *Pane_formazione;
    QWidget *convocati_mc = nullptr; // convocati11_mc, convocati9_mc, convocati7_mc or convocati5_mc
    QPushButton *modulicasa_btn;
    QPushButton *salva_partita_f3_btn;
    QPushButton *esci_partita_f3_btn;
    QPushButton *condividi_partita_f3_btn;

    popup_convocati *popupConvocati() const { return m_popupConvocati; }
    popup_cambionumero *popupCambioNumero() const { return m_popupNumero; }
    popup_moduli_casa *popupModuli() const { return m_popupModuli; }

private:
    void costruisciTabella(int righe);
    void impostaNumero(int row, int numero);
    void mostraNome(int row);
    void chiudiPopup();
    void toggleMiaSquadra();
    void toggleAvversari();

    int m_n = 11;
    QList<Convocato> m_convocati;
    int m_rigaAperta = -1;
    QPointer<popup_convocati> m_popupConvocati;
    QPointer<popup_cambionumero> m_popupNumero;
    QPointer<popup_moduli_casa> m_popupModuli;
};

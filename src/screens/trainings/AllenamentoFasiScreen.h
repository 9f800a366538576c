#pragma once

#include "entity/Allenamento.h"
#include "screens/EditorTab.h"

#include <QList>
#include <QPointer>

class ElencoAllenamenti;
class FoglioFasi;
class Popup_allega_esercizio;
class QAbstractButton;
class QLabel;
class QStackedWidget;
class ScrollPane;
class SlotAllegato;
class popup_tempiallenamenti;

// `allenamentocrea` 3, the training editor's phases tab: the objectives and the phases of the
// training on the sheet of the season's level (five phases for beginners, seven otherwise), each
// phase with its duration chosen from fixed values and, but the last, three picture slots for
// exercise pictures; the total of the durations, the copy of another training's phases, and the save.
//
// The pictures live in the attachment grid of the editor's training, changed in place: the report
// opened from here shows them, and the tab shows them again on return, as unsaved changes (a grid
// that differs from the stored one marks the tab modified on entry, so the exit still asks). Leaving
// for another tab drops the grid (the editor's rules). Thumbnails load in the background and reach
// only the slot that asked, while this tab is shown.
class AllenamentoFasiScreen : public EditorTab
{
    Q_OBJECT
public:
    // Where the strip's tabs scroll their field: this many points below the top of the pane.
    static int scrollOffset(int tabIndex, int fasi);

    explicit AllenamentoFasiScreen(DocumentClass &window);
    // The chooser, the picker, the copy list and the full-screen view live on the window's popup layer.
    ~AllenamentoFasiScreen() override;

    void setUp(int position) override;
    int saveStep() override { return salva_allenamento(); }

    // Strip tab 0 (objectives) to the phase count.
    void scroll_tab(int tabIndex);
    void mostra_opzioni_durata_fase(QPushButton *durata);
    void select_time(QAbstractButton *tile);
    void close_opzioni_durata_fase();
    void ricalcola_somma_action();
    void mark_as_modified_allen();

    void show_elenco_allenamenti();
    void select_allenamento(const Allenamento &scelto);
    void close_elenco_allenamenti();
    // The phases of another training onto the sheet in use.
    void carica_fasi_prin(Allenamento &altro);
    void carica_fasi_ava(Allenamento &altro);

    void refresh_allegato_row(int row);
    void refresh_allegato(int row, int cell);
    void show_popup_allega_esercizio(SlotAllegato *slot);
    void conferma_allega_esercizio();
    void canc_allegato_request(SlotAllegato *slot);
    void cond_allegato_request(SlotAllegato *slot);

    // 0 when written, -1 when the data access failed (the tab keeps everything then).
    int salva_allenamento();
    void salva_soltanto() { salvaSoltanto(); }

    FoglioFasi *foglio() const { return m_foglio; }
    popup_tempiallenamenti *chooser() const;
    Popup_allega_esercizio *picker() const;
    ElencoAllenamenti *elenco() const;
    // The full-screen picture while it is shown.
    QWidget *vista() const;
    // The strip's tab of an index, on the frame in use.
    QAbstractButton *stripTab(int tabIndex) const;

    ScrollPane *Pane_fasi;
    QStackedWidget *tabs_fasi_sw;
    QLabel *campodurata;
    QPushButton *caricaallenamento_btn;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Allenamento::Allegati &grid();
    bool isShown() const;
    void fill(const Allenamento &da);
    void wireSheet();
    QImage readPicture(const SlotAllegato *slot) const;
    void copia(Allenamento &altro);

    FoglioFasi *m_foglio = nullptr;
    QList<QList<QAbstractButton *>> m_strip; // frame 0 advanced, frame 1 beginner
    QPointer<QPushButton> m_durata;
    QPointer<SlotAllegato> m_target;
    QPointer<popup_tempiallenamenti> m_chooser;
    QPointer<Popup_allega_esercizio> m_picker;
    QPointer<ElencoAllenamenti> m_elenco;
    QPointer<QWidget> m_vista;
    Allenamento::Allegati m_senzaAllenamento;
};

#pragma once

#include "screens/EditorTab.h"

#include <QDateTime>

class DateField;
class DatePicker;
class PromptField;
class QComboBox;
class QLabel;

// `allenamentocrea` 1, the training editor's first tab: number, date (with the date picker only),
// hour and minutes, place and assistant of a new training or of the one the list handed over in
// the session's cur_allenamento. Its set-up prepares the editor state that the other tabs read,
// fills the heading and locks the other tabs while the training is new.
//
// A stored time is shown as it is: an hour or a minute that the combos do not list is added to
// them, so that opening a training and saving it unchanged keeps its time to the minute.
class AllenamentoHeaderScreen : public EditorTab
{
    Q_OBJECT
public:
    static const QString PROMPT_LUOGO;
    static const QString PROMPT_COLLABORATORE;

    explicit AllenamentoHeaderScreen(DocumentClass &window);

    void setUp(int position) override;
    int saveStep() override { return salva_allenamento_frame1() ? Saved : Failed; }

    void set_combo_orario_allenamento(int ore, int minuti);
    void mark_as_modified_allen_header();
    void dataSelezionata(const QString &datum);
    bool salva_allenamento_frame1();

    void salva_soltanto_frame1() { salvaSoltanto(); }
    void esciallenamento_frame1() { esci(); }
    void salva_ed_esci_allenamento_frame1() { salvaEdEsci(); }
    void esci_da_creaallenamento_frame1() { lascia(); }
    void condividi_allenamento_f1() { condividi(); }

    // The date and time the fields give, as the save reads them; invalid when the date is not one.
    QDateTime quandoDaiCampi() const;

    // The date picker while it is shown.
    DatePicker *picker() const;

    QLabel *numeroallenamento;
    DateField *campoData;
    QComboBox *ora_cb;
    QComboBox *minuti_cb;
    PromptField *campoLuogo;
    PromptField *campoCollaboratore;

private:
    void fillCombos();
};

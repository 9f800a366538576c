#pragma once

#include "AllenamentoCreaTab.h"
#include "utils/DatePicker.h"

#include <QMap>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;

// `allenamentocrea` 1, the training editor's first tab: number, date (with the date picker only),
// hour and minutes, place and assistant of a new training or of the one the list handed over in
// the session's cur_allenamento. Its set-up prepares the editor state that the other tabs read.
//
// A stored time is shown as it is: an hour or a minute that the combos do not list is added to
// them, so that opening a training and saving it unchanged keeps its time to the minute.
class AllenamentoHeaderScreen : public AllenamentoCreaTab
{
    Q_OBJECT
public:
    static const QString PROMPT_LUOGO;
    static const QString PROMPT_COLLABORATORE;

    explicit AllenamentoHeaderScreen(DocumentClass &window);

    void setUp(int position) override;
    bool saveStep() override { return salva_allenamento_frame1(); }

    void focusInHandler2(QLineEdit *field);
    void focusOutHandler2(QLineEdit *field);
    void set_combo_orario_allenamento(int ore, int minuti);
    void mark_as_modified_allen_header();
    void showCal();
    void dataSelezionata();
    bool salva_allenamento_frame1();

    void salva_soltanto_frame1() { salvaSoltanto(); }
    void esciallenamento_frame1() { esciAllenamento(); }
    void salva_ed_esci_allenamento_frame1() { salvaEdEsci(); }
    void esci_da_creaallenamento_frame1() { esciDaCreaallenamento(); }
    void condividi_allenamento_f1() { condividiAllenamento(); }

    // The date and time the fields give, as the save reads them; invalid when the date is not one.
    QDateTime quandoDaiCampi() const;

    DatePicker *picker() const { return m_picker; }

    QLabel *numeroallenamento;
    QLineEdit *campoData;
    QComboBox *ora_cb;
    QComboBox *minuti_cb;
    QLineEdit *campoLuogo;
    QLineEdit *campoCollaboratore;

    // Field name to prompt text.
    QMap<QString, QString> prompts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillCombos();
    void showPrompt(QLineEdit *field, const QString &stored);
    void updatePromptLook(QLineEdit *field);
    QString valoreCampo(const QLineEdit *field) const;
    void makePicker();

    QPointer<DatePicker> m_picker;
};

#pragma once

#include "screens/EditorTab.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

class DateField;
class DatePicker;
class EditorFrame;
class Partita;
class PromptField;
class QFrame;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// `partitacrea` 1, the match editor's header tab: date, kick-off time and place, the meeting's
// date, time and place, the two teams with the home/away switch, match type and players a side.
// A session without `cur_partita` starts a new match, whose first save inserts it and unlocks the
// other tabs. Its set-up step also prepares what the other tabs read (season, working copy, tab bar).
//
// The screen covers the editor's whole run (1 to 5) and shows at position 1 only. Its fields stay as
// the coach left them while another tab is shown, so the formation and result tabs can write a
// kick-off or place changed here and not saved (see modified_header); entering position 1 again
// sets them up afresh.
class PartitaHeaderScreen : public EditorTab
{
    Q_OBJECT
public:
    // The header's kick-off and place, as its save reads them.
    struct HeaderPartita
    {
        QDateTime quando;
        QString luogo;
    };

    explicit PartitaHeaderScreen(DocumentClass &window);

    void setUp(int position) override;

    // The editor's heading, tab bar and lock.
    EditorFrame *frame() const { return EditorTab::frame(); }
    int saveStep() override;

    int salva_partita_f1() { return saveStep(); }
    void salva_diretto_partita_f1() { salvaSoltanto(); }
    void esci_partita_f1() { esci(); }
    void salva_ed_esci_partita_f1() { salvaEdEsci(); }
    void esci_da_creapartita_f1() { lascia(); }

    // The kick-off and place changed on the header and not saved, applied to the match that tab K
    // saves where its save writes them (formation and result), so that a yes there keeps them.
    static void applicaHeaderInSospeso(const EditorTab &tab, Partita &partita);

    // Shows a stored time in the kick-off or meeting lists exactly as it is stored; a value the
    // lists lack is offered as a choice of its own.
    void set_combo_orario_partita(int ora, int minuti);
    void set_combo_orario_ritrovo(int ora, int minuti);

    void inverti_casa_ospite();
    void inverti_casa_ospite_action();
    void mark_as_modified_par();
    void mark_as_modified_par_header();

    void showCal_partita();
    void showCal_ritrovo();
    void dataSelezionata_partita(const QString &datum);
    void dataSelezionata_ritrovo(const QString &datum);

    // The kick-off and the place as the save reads them; nullopt when the date cannot be read.
    std::optional<HeaderPartita> get_headers_partita() const;

    bool is_par_in_casa = true;

    QLabel *numeropartita;
    DateField *campoData;
    DateField *campoGiorno;
    QComboBox *orapartita_cb;
    QComboBox *minutipartita_cb;
    PromptField *campoLuogo;
    DateField *ritrovo_data_tf;
    QComboBox *ritrovo_ora_cb;
    QComboBox *ritrovo_min_cb;
    PromptField *ritrovo_presso_tf;
    QLineEdit *squadra_casa_tf;
    QLineEdit *squadra_ospite_tf;
    QPushButton *frecciadssx_btn;
    QComboBox *tipo_partita_cb;
    QComboBox *numero_giocatori_cb;
    QPushButton *salva_partita_f1_btn;
    QPushButton *esci_partita_f1_btn;

    // The date picker while it is shown.
    DatePicker *datePicker() const;

    static QString nomeGiorno(const QDate &date);
    static const QString PROMPT_LUOGO;
    static const QString PROMPT_RITROVO;

private:
    void fillChoiceLists();
    void placeTeams();
    // Day, month and year of "d/m/yyyy"; an invalid date when the text is no date.
    static QDate readDate(const QString &text);
    static QDateTime readDateTime(const QString &date, const QComboBox *ora, const QComboBox *minuti);

    QFrame *m_card;
    QLabel *m_propria;
};

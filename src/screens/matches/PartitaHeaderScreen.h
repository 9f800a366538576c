#pragma once

#include "PartitaCreaFrame.h"
#include "PartitaTabScreen.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

class CampoCliccabile;
class DatePicker;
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
// The screen covers the editor's whole run (1 to 5): it holds the heading and the tab bar for all
// tabs and shows its own fields at position 1 only. Its fields stay as the coach left them while
// another tab is shown, so the formation and result tabs can write a kick-off or place changed
// here and not saved (see modified_header); entering position 1 again sets them up afresh.
class PartitaHeaderScreen : public PartitaTabScreen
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
    void positionShown(int position) override;

    PartitaCreaFrame *frame() const { return m_frame; }
    // The tab bar: each button opens its tab, or, while a new match is not saved yet, tabs 2 to 5
    // answer with the lock message.
    void open_tab_eventopartita();
    void open_tab_convocati();
    void open_tab_formazione();
    void open_tab_consegne();
    void open_tab_risultato();
    void no_switch2();
    bool tabsLocked() const { return m_locked; }
    int salva_partita() override;

    int salva_partita_f1() { return salva_partita(); }
    void salva_diretto_partita_f1() { salva_diretto_partita(); }
    void esci_partita_f1() { esci_partita(); }
    void salva_ed_esci_partita_f1() { salva_ed_esci_partita(); }
    void esci_da_creapartita_f1() { esci_da_creapartita(); }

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
    void dataSelezionata_partita();
    void dataSelezionata_ritrovo();

    // The kick-off and the place as the save reads them; nullopt when the date cannot be read.
    std::optional<HeaderPartita> get_headers_partita() const;

    bool is_par_in_casa = true;

    QLabel *numeropartita;
    CampoCliccabile *campoData;
    CampoCliccabile *campoGiorno;
    QComboBox *orapartita_cb;
    QComboBox *minutipartita_cb;
    QLineEdit *campoLuogo;
    CampoCliccabile *ritrovo_data_tf;
    QComboBox *ritrovo_ora_cb;
    QComboBox *ritrovo_min_cb;
    QLineEdit *ritrovo_presso_tf;
    QLineEdit *squadra_casa_tf;
    QLineEdit *squadra_ospite_tf;
    QPushButton *frecciadssx_btn;
    QComboBox *tipo_partita_cb;
    QComboBox *numero_giocatori_cb;
    QPushButton *salva_partita_f1_btn;
    QPushButton *esci_partita_f1_btn;

    // The date picker while it is shown.
    DatePicker *datePicker() const { return m_picker; }

    static QString nomeGiorno(const QDate &date);
    static const QString PROMPT_LUOGO;
    static const QString PROMPT_RITROVO;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void wireTabs();
    void openTab(int tab);
    void fillChoiceLists();
    void placeTeams();
    void showPrompt(QLineEdit *field, const QString &prompt, const QString &stored);
    void updatePromptLook(QLineEdit *field);
    DatePicker *openPicker();
    // Day, month and year of "d/m/yyyy"; an invalid date when the text is no date.
    static QDate readDate(const QString &text);
    static QDateTime readDateTime(const QString &date, const QComboBox *ora, const QComboBox *minuti);

    PartitaCreaFrame *m_frame;
    QFrame *m_card;
    bool m_locked = false;
    QLabel *m_propria;
    QDate m_oggi;
    DatePicker *m_picker = nullptr;
};

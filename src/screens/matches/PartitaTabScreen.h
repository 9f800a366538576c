#pragma once

#include "entity/Partita.h"
#include "screens/Screen.h"

class PartitaHeaderScreen;
class QPushButton;

// One tab of the match editor (`partitacrea` K) with the flows that all five share: save, exit
// with its question, leaving the editor and the report button. What each tab writes and when its
// exit asks come from the tab itself and from the table of rules in the .cpp.
class PartitaTabScreen : public Screen
{
    Q_OBJECT
public:
    // What a tab's save answers.
    enum Esito
    {
        Salvata = 0,    // written and read back
        Fallita = -1,   // the data access failed: the tab's failure message follows
        Rifiutata = -2, // the tab refused before writing and has shown its own message
    };

    PartitaTabScreen(DocumentClass &window, int tab);

    int tab() const { return m_tab; }

    // The tab's save; on success it has put the match read back where the editor keeps it (dopoSalvataggio).
    virtual int salva_partita() = 0;
    // Whether leaving asks "Vuoi salvare prima di uscire?".
    virtual bool exitAsks() const;

    // The flow family: save button, exit button, yes to the exit question, leaving the editor,
    // report button.
    void salva_diretto_partita();
    void esci_partita();
    void salva_ed_esci_partita();
    void esci_da_creapartita();
    void condividi_partita();

    QPushButton *salvaBtn() const { return m_salva; }
    QPushButton *esciBtn() const { return m_esci; }
    // The report button of tabs 2 to 5; nullptr on the header.
    QPushButton *condividiBtn() const { return m_condividi; }

protected:
    // The header tab's screen, which stays for the whole run of the editor.
    PartitaHeaderScreen *header() const;
    // Wires the tab's save, exit and report buttons.
    void wireFlowButtons();
    // The match as read back becomes the session's saved match and the tab's working copy; the
    // tab's flags are cleared (the header's too, on the tabs whose saves write it).
    void dopoSalvataggio(const Partita &letta);
    // Applies the kick-off and place that the coach changed on the header and left unsaved, on the
    // tabs whose saves write them (formation and result), so that a yes there keeps them.
    void applicaHeaderInSospeso(Partita &partita) const;
    // Whether a shirt was moved on the pitch since the tab was set up or saved (the formation tab).
    virtual bool magliaSpostata() const { return false; }

private:
    void showFailure();

    int m_tab;
    QPushButton *m_salva;
    QPushButton *m_esci;
    QPushButton *m_condividi = nullptr;
};

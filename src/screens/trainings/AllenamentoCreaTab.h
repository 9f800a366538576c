#pragma once

#include "entity/Allenamento.h"
#include "screens/Screen.h"

#include <optional>

class AllenamentoCreaFrame;
class QPushButton;

// One tab of the training editor, above the editor's frame. Every tab has a save, an exit and a
// report button and the same flows around its own save step; this class holds those flows once:
//
//   save        the save step; "Allenamento salvato con successo" for a while, or the tab's
//               failure message
//   exit        with unsaved changes "Vuoi salvare prima di uscire?": yes saves and leaves, no
//               leaves, cancel stays; without them tabs 1 to 3 go back to the trainings list
//               keeping the session's training, tab 4 leaves
//   leave       forgets the session's training and opens the home screen
//   report      remembers the tab in frame_allen_from and opens the training's report; tab 4
//               first asks whether to save its unsaved changes
//
// Tab 1 keeps its unsaved changes in the window's modified_header, tabs 2 to 4 in modified. A tab
// derives from this class, builds its content, clears its flag and wires its buttons on entering,
// and implements saveStep() with its data-access write, handing the result to saved().
class AllenamentoCreaTab : public Screen
{
    Q_OBJECT
public:
    static const QString SALVATO;

    AllenamentoCreaTab(DocumentClass &window, int tab);

    int tab() const { return m_tab; }

    // Writes the tab's content; true when the data access gave the training back.
    virtual bool saveStep() = 0;

    bool isModified() const;
    void setModified(bool modified);

    // The flows, in the order of the class comment.
    void salvaSoltanto();
    void esciAllenamento();
    void salvaEdEsci();
    void esciDaCreaallenamento();
    void condividiAllenamento();

    // The tab's failure message and whether it shows for a while only (else in a message box).
    QString failureMessage() const;
    bool failureIsTimed() const;

    QPushButton *salvaButton() const { return m_salva; }
    QPushButton *esciButton() const { return m_esci; }
    QPushButton *condividiButton() const { return m_condividi; }

protected:
    // After the save step's write: on success the training read back becomes the editor's and the
    // session's training, and the tab's flag is cleared. A failure changes nothing.
    bool saved(const std::optional<Allenamento> &allenamento);
    AllenamentoCreaFrame *frame() const;

private:
    static void lascia(DocumentClass &window);
    void showFailure();
    void apriReport();
    void tornaAllaLista();

    int m_tab;
    QPushButton *m_salva;
    QPushButton *m_esci;
    QPushButton *m_condividi;
};

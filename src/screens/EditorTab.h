#pragma once

#include "EditorRules.h"
#include "screens/Screen.h"

#include <optional>

class Allenamento;
class EditorFrame;
class Partita;
class QPushButton;

// Adding a tab to an editor (training: AllenamentoCreaRules, match: PartitaCreaRules):
//   1. fill in the tab's row of the editor's rules table (its flags, failure message, report page
//      and button names);
//   2. write one class on EditorTab: build the content in the constructor (inside
//      EditorFrame::CONTENT), take the edited item and clear the flag in setUp()
//      (setModified(false)), set the flag on every change, and implement saveStep(): write
//      through the Dao and hand what it read back to saved();
//   3. put the class at the tab's position in the editor's scenes, with its set-up step.
// The save, exit, leave and report buttons and their flows are this base's; the tab bar, the lock
// and the heading are EditorFrame's.
//
// One tab of an editor, above the editor's frame. The flows, told once for every tab:
//   save    the save step; the editor's saved message for a while, the tab's failure message, or
//           nothing when the tab refused and said why itself
//   exit    when the tab's exit flags are set, "Vuoi salvare prima di uscire?": yes saves and
//           leaves, no leaves, cancel stays; without them back to the editor's list (keeping the
//           session's item), or out of the editor where the row says so
//   leave   forgets the session's item and opens the home screen
//   report  opens the tab's report page (recording the tab where the editor wants it), first
//           asking whether to save where the row says so
class EditorTab : public Screen
{
    Q_OBJECT
public:
    // What a save step answers.
    enum SaveResult
    {
        Saved = 0,    // written and read back
        Failed = -1,  // the data access failed: the tab's failure message follows
        Refused = -2, // the tab refused before writing and has shown its own message
    };

    EditorTab(DocumentClass &window, const EditorRules &rules, int tab);

    int tab() const { return m_tab; }
    const EditorRules &rules() const { return m_rules; }
    const EditorTabRule &rule() const { return m_rules.tab(m_tab); }

    // Writes the tab's content; see SaveResult.
    virtual int saveStep() = 0;
    // Whether something the flags do not hold changed since the set-up or the last save (Moved).
    virtual bool movedSinceSave() const { return false; }

    // The tab's own flag.
    bool isModified() const;
    void setModified(bool modified);
    bool exitAsks() const;

    // The flows, in the order of the class comment.
    void salvaSoltanto();
    void esci();
    void salvaEdEsci();
    void lascia();
    void condividi();

    QPushButton *salvaButton() const { return m_salva; }
    QPushButton *esciButton() const { return m_esci; }
    // nullptr on a tab without a report button.
    QPushButton *condividiButton() const { return m_condividi; }

    // A tab that spans the editor's run (the match header) shows only at its own position.
    void positionShown(int position) override;

protected:
    // After the save step's write: the item read back becomes the editor's and the session's, and
    // the row's flags are cleared; nothing changes on a failure. Saved or Failed.
    int saved(const std::optional<Allenamento> &allenamento);
    int saved(const std::optional<Partita> &partita);
    EditorFrame *frame() const;
    // The opening steps of a match tab's set-up: its flag cleared, the season heading filled and
    // the window's working copy `cur_par` a fresh clone of the session's match (none without one).
    void startMatchTab();

private:
    static void leave(DocumentClass &window, const EditorRules &rules);
    void afterSave();
    void showFailure();
    void openReport();

    const EditorRules &m_rules;
    int m_tab;
    QPushButton *m_salva;
    QPushButton *m_esci;
    QPushButton *m_condividi = nullptr;
};

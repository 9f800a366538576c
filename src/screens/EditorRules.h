#pragma once

#include <QList>
#include <QString>

class DocumentClass;

// One row of an editor's rules table: how tab K of the editor answers its save, exit and report
// buttons, and what the tab bar shows for it. EditorTab reads it; nothing else about the flows is
// written by the tab itself.
struct EditorTabRule
{
    // The flags of unsaved changes. Modified and Header are the window's modified and
    // modified_header; Moved is the tab's own (a shirt moved on the pitch, see EditorTab).
    enum Flag
    {
        Modified = 1,
        Header = 2,
        Moved = 4,
    };

    const char *label;         // the tab bar's text
    const char *tabName;       // the tab button's object name
    const char *salvaName;     // the save, exit and report buttons' object names; no report
    const char *esciName;      // button where condividiName is null
    const char *condividiName; //
    int ownFlag;               // the flag that the tab's changes set and its entry clears
    int exitAsks;              // the flags that make the exit ask "Vuoi salvare prima di uscire?"
    int clearsOnSave;          // the flags that a successful save clears
    const char *failure;       // the message of a failed save
    bool failureTimed;         // shown for a while (else in a message box)
    bool leavesWhenClean;      // an exit without changes leaves the editor instead of opening the list
    int reportPage;            // the position of the report scene that the report button opens
    bool reportAsks;           // the report first asks whether to save unsaved changes
    // Run when the tab is left for another tab of the editor (not for the report or the exit).
    void (*leavingTab)(DocumentClass &window) = nullptr;
};

// An editor (scene of tabs) as a table: the scene, the session key of the edited item, the list
// its exit returns to, the messages shared by every tab, the report scene, and a row per tab.
struct EditorRules
{
    QString scene;
    QString sessionKey;   // removed when the editor is left
    int listPosition;     // position of the home scene that an exit without changes opens
    QString savedMessage; // after every successful save
    QString lockMessage;  // a locked tab's answer
    QString reportScene;
    QString reportFromKey; // session key that records the tab the report was opened from; empty: none
    QList<EditorTabRule> tabs;

    int count() const { return int(tabs.size()); }
    // Tab 1 to count().
    const EditorTabRule &tab(int k) const { return tabs.at(qBound(1, k, count()) - 1); }
};

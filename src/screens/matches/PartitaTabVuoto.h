#pragma once

#include "screens/EditorTab.h"
#include "screens/SceneTable.h"

// A tab of the match editor whose own content is not there yet (formation, assignments, result): it
// shows the tab's save, exit and report buttons and keeps the editor's rules for the tab. Its save writes the working
// copy back unchanged, through the data access the tab uses.
class PartitaTabVuoto : public EditorTab
{
    Q_OBJECT
public:
    PartitaTabVuoto(DocumentClass &window, int tab);
    // The scene table's maker of the tab's screen.
    static SceneTable::Factory factory(int tab);

    void setUp(int position) override;
    int saveStep() override;
};

#pragma once

class SceneTable;

// Registers the season choice, creation and squad editor, and the season's report pages in the window's scene table.
class SeasonsScenes
{
public:
    SeasonsScenes() = delete;

    static void add(SceneTable &table);
};

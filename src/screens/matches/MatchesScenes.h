#pragma once

class SceneTable;

// Registers the match editor's tabs and the match report pages in the window's scene table.
class MatchesScenes
{
public:
    MatchesScenes() = delete;

    static void add(SceneTable &table);
};

#pragma once

class SceneTable;

// Registers the screens of the three drawing boards in the window's scene table.
class BoardsScenes
{
public:
    BoardsScenes() = delete;

    static void add(SceneTable &table);
};

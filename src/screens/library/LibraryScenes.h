#pragma once

class SceneTable;

// Registers the exercise library: each level's menu and its topic pages in the window's scene table.
class LibraryScenes
{
public:
    LibraryScenes() = delete;

    static void add(SceneTable &table);
};

#pragma once

class SceneTable;

// Registers the opening position, the intro animation, the start screen and the memory error in the window's scene
// table.
class ShellScenes
{
public:
    ShellScenes() = delete;

    static void add(SceneTable &table);
};

#pragma once

class SceneTable;

// Registers the home scene: the home screen with the slides, lists and menus it opens in the window's scene table.
class HomeScenes
{
public:
    HomeScenes() = delete;

    static void add(SceneTable &table);
};

#pragma once

class SceneTable;

// Registers the exercise gallery and the season gallery in the window's scene table.
class GalleriesScenes
{
public:
    GalleriesScenes() = delete;

    static void add(SceneTable &table);
};

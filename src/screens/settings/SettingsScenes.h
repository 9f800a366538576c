#pragma once

class SceneTable;

// Registers the four settings panels in the window's scene table.
class SettingsScenes
{
public:
    SettingsScenes() = delete;

    static void add(SceneTable &table);
};

#pragma once

class SceneTable;

// Registers the information pages and the questionnaire in the window's scene table.
class InfoScenes
{
public:
    InfoScenes() = delete;

    static void add(SceneTable &table);
};

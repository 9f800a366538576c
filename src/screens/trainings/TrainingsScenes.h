#pragma once

class SceneTable;

// Registers the training editor's tabs and the training report in the window's scene table.
class TrainingsScenes
{
public:
    TrainingsScenes() = delete;

    static void add(SceneTable &table);
};

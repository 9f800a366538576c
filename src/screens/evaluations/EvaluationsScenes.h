#pragma once

class SceneTable;

// Registers the evaluation structures, the evaluation, its ranking and its report page in the window's scene table.
class EvaluationsScenes
{
public:
    EvaluationsScenes() = delete;

    static void add(SceneTable &table);
};

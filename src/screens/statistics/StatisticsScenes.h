#pragma once

class SceneTable;

// Registers the statistics tables in the window's scene table.
class StatisticsScenes
{
public:
    StatisticsScenes() = delete;

    static void add(SceneTable &table);
};

#pragma once

class SceneTable;

// Registers the physical test sessions, the measurement entry and the tests' report pages in the window's scene table.
class TestsScenes
{
public:
    TestsScenes() = delete;

    static void add(SceneTable &table);
};

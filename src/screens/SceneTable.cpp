/*
 * Builds the table of scenes and answers lookups in it. A scene is created first, then its screen
 * runs are added, then each run receives its set-up steps; a wrong range or a repeated name throws
 * at once, while the table is being built. Lookups walk scenes and runs in the order they were
 * registered.
 */
#include "SceneTable.h"

#include <stdexcept>

SceneTable::Entry &SceneTable::Entry::setUp(int position, Step step)
{
    if (!covers(position))
        throw std::logic_error("set-up step outside its screen's run");
    // Registering a position again replaces its step, so the last call wins.
    steps.insert(position, step);
    return *this;
}

SceneTable::Entry &SceneTable::Entry::setUp(int from, int to, Step step)
{
    // A range with from above to registers nothing.
    for (int p = from; p <= to; ++p)
        setUp(p, step);
    return *this;
}

SceneTable::Entry &SceneTable::Scene::add(int first, int last, Factory make)
{
    // With 5 positions, add(3) covers 3..3, while add(4, 6) throws because 6 lies past the end.
    if (last == 0)
        last = first;
    if (first < 1 || last < first || last > positions)
        throw std::logic_error("screen run outside its scene");
    Entry entry;
    entry.first = first;
    entry.last = last;
    entry.make = std::move(make);
    entries.push_back(std::move(entry));
    return entries.back();
}

SceneTable::Scene &SceneTable::scene(const QString &name, int positions)
{
    if (find(name))
        throw std::logic_error("scene registered twice");
    Scene scene;
    scene.name = name;
    scene.positions = positions;
    m_scenes.push_back(std::move(scene));
    return m_scenes.back();
}

const SceneTable::Scene *SceneTable::find(const QString &name) const
{
    for (const Scene &scene : m_scenes) {
        if (scene.name == name)
            return &scene;
    }
    return nullptr;
}

const SceneTable::Entry *SceneTable::stepOwner(const QString &sceneName, int position) const
{
    const Scene *scene = find(sceneName);
    if (!scene)
        return nullptr;
    for (const Entry &entry : scene->entries) {
        // Several runs may cover the position; the first one holding a step there is returned, and
        // mere coverage does not count.
        if (entry.steps.contains(position))
            return &entry;
    }
    return nullptr;
}

int SceneTable::setUpStepCount() const
{
    int count = 0;
    for (const Scene &scene : m_scenes) {
        for (const Entry &entry : scene.entries)
            count += int(entry.steps.size());
    }
    return count;
}

void SceneTable::replace(const QString &sceneName, int first, Factory make)
{
    for (Scene &scene : m_scenes) {
        if (scene.name != sceneName)
            continue;
        // Where two runs start at first (an editor's frame and its first tab), the one holding the
        // set-up step there is meant.
        Entry *found = nullptr;
        for (Entry &entry : scene.entries) {
            // A later run takes over only if it has the step and the current choice lacks it. With
            // runs 1..4 (no step at 1) and 1..1 (step at 1), the second is replaced.
            if (entry.first == first && (!found || (!found->steps.contains(first) && entry.steps.contains(first))))
                found = &entry;
        }
        if (found) {
            found->make = std::move(make);
            return;
        }
    }
    throw std::logic_error("no screen run to replace");
}

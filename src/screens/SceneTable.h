#pragma once

#include <QMap>
#include <QString>

#include <deque>
#include <functional>

class DocumentClass;
class Screen;

// The window's scenes, their positions and the screens placed on them: for every screen class the
// run of positions it covers and the positions whose set-up step it holds, and where a played run
// stops. A position with no screen of its own is a transition (art only) or vacant.
class SceneTable
{
public:
    using Factory = std::function<Screen *(DocumentClass &)>;

    enum Step
    {
        Runs, // the set-up step runs and a played run goes on
        Holds // the window holds there before the set-up step runs: played runs stop here
    };

    struct Entry
    {
        int first = 1;
        int last = 1;
        Factory make;
        QMap<int, Step> steps;

        bool covers(int position) const { return position >= first && position <= last; }

        // Registers the set-up step of one position of the run.
        Entry &setUp(int position, Step step = Runs);
        // The same step at each position from..to.
        Entry &setUp(int from, int to, Step step);
    };

    struct Scene
    {
        QString name;
        int positions = 1;
        // Deques: references handed out while the table is built stay valid.
        std::deque<Entry> entries;

        // The screen class that covers positions first..last (last defaults to first).
        template <typename S> Entry &add(int first, int last = 0)
        {
            return add(first, last, [](DocumentClass &window) -> Screen * { return new S(window); });
        }
        Entry &add(int first, int last, Factory make);
    };

    Scene &scene(const QString &name, int positions);

    const Scene *find(const QString &name) const;
    const std::deque<Scene> &scenes() const { return m_scenes; }

    // The entry whose set-up step is registered at that position, or nullptr.
    const Entry *stepOwner(const QString &scene, int position) const;
    int setUpStepCount() const;

    // Swaps the screen class of the run that starts at first, or of the one of them that holds the
    // set-up step there (tests put recording screens there).
    void replace(const QString &scene, int first, Factory make);
    template <typename S> void replace(const QString &scene, int first)
    {
        replace(scene, first, [](DocumentClass &window) -> Screen * { return new S(window); });
    }

private:
    std::deque<Scene> m_scenes;
};

#pragma once

#include "screens/Screen.h"
#include "widgets/ContentPage.h"

#include <QList>
#include <QString>

class ContentPageView;
class QPushButton;

// The exercise library, scene `livelli`: for each of the three levels a menu position followed by
// its topic pages (beginner 1 with 2 to 5, intermediate 6 with 7 to 12, advanced 13 with 14 to 19).
// One screen covers a level's whole run, so the menu's controls (topic buttons, the switches to the
// other levels, the exit) stay on screen, wired, over its topic pages, which wire nothing. The
// sheet beside them shows the level's introduction on the menu and the topic on a topic page;
// the texts come from the content file of the level.
//
// The three subclasses hold the handlers of their own buttons and wire them in the menu's set-up step.
class LivelliScreen : public Screen
{
    Q_OBJECT
public:
    struct Topic
    {
        // The topic's handler and page name; its button is this name followed by "_btn".
        const char *name;
        const char *label;
    };

    // The menu position of a level: beginner 1, intermediate 6, any other level 13.
    static int menuPosition(int livello);

    // The level badge of the home screen: opens the menu of the home screen's season's level;
    // nothing happens without a season.
    static void load_livello(DocumentClass &window);

    int livello() const { return m_livello; }
    int menu() const { return m_menu; }

    void positionShown(int position) override;

    // The switch to a level's menu (the own level's marks it and is never wired).
    QPushButton *levelButton(int livello) const { return m_levels.value(livello); }
    QList<QPushButton *> topicButtons() const { return m_topics; }
    QPushButton *exitButton() const { return m_exit; }
    ContentPageView *sheet() const { return m_sheet; }

protected:
    // suffix: "" for the beginner menu's buttons, "1" for the intermediate's, "2" for the advanced's.
    LivelliScreen(DocumentClass &window, int livello, const QString &contentFile, const QString &suffix,
                  const QList<Topic> &topics);

    void openTopic(int index);
    void openLevel(int livello);
    void leave();

private:
    int m_livello;
    int m_menu;
    QList<QPushButton *> m_levels;
    QList<QPushButton *> m_topics;
    QPushButton *m_exit;
    ContentPageView *m_sheet;
    // The menu's introduction, then one page for each topic.
    QList<ContentPage> m_pages;
};

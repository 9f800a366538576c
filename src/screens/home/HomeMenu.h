#pragma once

#include "HomeArt.h"
#include "screens/Screen.h"

#include <QAbstractButton>

class HomeMenuSheet;

// One entry of a home menu: its icon, its title and a line that says what it opens.
class HomeMenuVoce : public QAbstractButton
{
    Q_OBJECT
public:
    HomeMenuVoce(HomeArt::Icon icon, const QString &title, const QString &caption, QWidget *parent);

    QString caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    HomeArt::Icon m_icon;
    QString m_caption;
};

// What the menus of the scene `home` share: the card in the content area, over the dimmed team
// photo, that holds the entries one under the other, and the season check of the entries that
// need a current season. A menu keeps no state: its set-up step wires its entries, each to its
// own jump handler.
class HomeMenu : public Screen
{
    Q_OBJECT
public:
    static constexpr int CARD_WIDTH = 720;
    static constexpr int ROW_HEIGHT = 92;
    static constexpr int ROW_GAP = 12;
    // The card of a menu with that many entries, in stage coordinates.
    static QRect cardRect(int entries);

protected:
    HomeMenu(DocumentClass &window, HomeArt::Icon icon, const QString &title, int entries);

    HomeMenuVoce *addVoce(const char *name, HomeArt::Icon icon, const QString &title, const QString &caption);

    // Opens the entry's screen.
    void apri(const QString &scene, int position);
    // True with a current season; otherwise shows "Prima devi caricare una stagione" and the menu
    // stays open.
    bool stagioneCaricata();

private:
    HomeMenuSheet *m_sheet;
    int m_entries;
    int m_added = 0;
};

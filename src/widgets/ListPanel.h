#pragma once

#include <QRect>

class QPushButton;
class QString;
class QWidget;

// The one layout of the trainings and matches lists, in their panel's coordinates: the title at the
// top left, the two tabs over the list's right end, the list box on the left and the command column
// on the right (new and modify at the top, delete at the bottom), and the tabs' two looks.
class ListPanel
{
public:
    ListPanel() = delete;

    static constexpr int PAD = 24;
    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 669;
    static constexpr QRect TITLE = QRect(PAD + 4, 22, 240, 44);
    static constexpr int TAB_WIDTH = 210;
    static constexpr int TAB_HEIGHT = 56;
    static constexpr QRect LIST_BOX = QRect(PAD, 86, 684, 559);
    static constexpr int COMMAND_LEFT = PAD + 684 + PAD;
    static constexpr int COMMAND_WIDTH = WIDTH - COMMAND_LEFT - PAD;
    static constexpr int COMMAND_HEIGHT = 76;
    // A line of text above the command column (the matches list's season).
    static constexpr QRect NOTE = QRect(COMMAND_LEFT, 22, COMMAND_WIDTH, 44);

    // 0 the left tab, 1 the right one.
    static QRect tab(int index);
    // 0 new, 1 modify, 2 delete.
    static QRect command(int index);

    static QPushButton *tabButton(const char *name, const QString &text, QWidget *parent);
    // The look of the list shown, or of the other one.
    static void setTabLook(QPushButton *tab, bool current);
};

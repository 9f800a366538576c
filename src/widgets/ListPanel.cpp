/*
 * Works out the places of tabs and commands from the list box's edges, and gives a tab its look
 * through a property that a style sheet can select on.
 */
#include "ListPanel.h"

#include <QPushButton>
#include <QStyle>

QRect ListPanel::tab(int index)
{
    const int right = LIST_BOX.right() + 1;
    // QRect::right() is one less than the true edge, hence the + 1 above: with the edge at 708 the
    // tabs start at 276 and 498, 12 apart.
    return QRect(right - (2 - index) * TAB_WIDTH - (1 - index) * 12, 18, TAB_WIDTH, TAB_HEIGHT);
}

QRect ListPanel::command(int index)
{
    const int top = index < 2 ? LIST_BOX.top() + index * (COMMAND_HEIGHT + 16) : LIST_BOX.bottom() + 1 - COMMAND_HEIGHT;
    return QRect(COMMAND_LEFT, top, COMMAND_WIDTH, COMMAND_HEIGHT);
}

QPushButton *ListPanel::tabButton(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCheckable(true);
    setTabLook(b, false);
    return b;
}

void ListPanel::setTabLook(QPushButton *tab, bool current)
{
    tab->setChecked(current);
    tab->setProperty("tabLook", current ? QStringLiteral("current") : QStringLiteral("other"));
    // A changed property does not restyle a widget by itself; unpolish and polish make the style
    // read it again.
    tab->style()->unpolish(tab);
    tab->style()->polish(tab);
}

#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QScroller>

class QVBoxLayout;
class TouchListItem;

// The kinetic touch-scrolling list: a column of TouchListItem rows of a fixed size that the coach
// flicks up and down with a finger or with the mouse held down, and that scrolls on with the speed it
// was given. Taps select rows, drags scroll and select nothing (see TouchListItem). The list owns its
// rows; the screen that makes it puts it into its list box and listens to itemSelected.
class TouchList : public QScrollArea
{
    Q_OBJECT
public:
    TouchList(int width, int height, QWidget *parent = nullptr);

    // Appends the row at the bottom; the list takes it over and gives it the list's width.
    void addListItem(TouchListItem *item);
    void removeListItems();
    QList<TouchListItem *> items() const { return m_items; }
    int count() const { return m_items.size(); }

    QScroller *scroller() const;

signals:
    void itemPressed(TouchListItem *item);
    void itemSelected(TouchListItem *item);

private:
    void onPressed(TouchListItem *item);
    void onScrollerState(QScroller::State state);

    QWidget *m_content;
    QVBoxLayout *m_layout;
    QList<TouchListItem *> m_items;
    QPointer<TouchListItem> m_pressed;
};

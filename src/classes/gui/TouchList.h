#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QScroller>

#include <functional>
#include <vector>

class TouchListItem;

// The kinetic touch-scrolling list: a column of TouchListItem rows that the coach flicks up and down
// with a finger or with the mouse held down, and that scrolls on with the speed it was given. Taps
// select rows, drags scroll and select nothing (see TouchListItem).
//
// The list costs what is on screen: rows filled through setRows() are made by the screen's factory
// only when they come near the visible part and deleted again once they have scrolled well out of
// it, so a season of thousands of trainings or a gallery of a thousand pictures opens as fast as an
// empty one. Rows handed over whole with addListItem() stay made. The row last pressed or selected is
// never deleted while it is the one the screen holds, so a screen may keep a pointer to it.
// The list owns its rows and its scroller; the screen that makes it puts it into its list box and
// listens to itemSelected.
class TouchList : public QScrollArea
{
    Q_OBJECT
public:
    // Makes the row at a position of the list. It may be called again for the same position after
    // the row was deleted, so it must build the row from the screen's data alone.
    using RowFactory = std::function<TouchListItem *(int position)>;

    TouchList(int width, int height, QWidget *parent = nullptr);
    ~TouchList() override;

    // Appends the row at the bottom; the list takes it over and gives it the list's width unless the
    // row has a fixed one.
    void addListItem(TouchListItem *item);
    // Replaces the rows with `count` rows of one height, made when needed by `make`.
    void setRows(int count, int rowHeight, RowFactory make);
    void removeListItems();

    // The rows made now, top to bottom; all of them when the list is short.
    QList<TouchListItem *> items() const;
    // The row at a position, or null while it is not made.
    TouchListItem *itemAt(int position) const;
    int count() const { return int(m_entries.size()); }
    // Scrolls so that the row at the position is on screen.
    void ensureRowVisible(int position);

    QScroller *scroller() const;

signals:
    void itemPressed(TouchListItem *item);
    void itemSelected(TouchListItem *item);

protected:
    bool viewportEvent(QEvent *event) override;

private:
    struct Entry
    {
        int top = 0;
        int height = 0;
        QPointer<TouchListItem> row;
        bool made = false; // made by the factory: deleted again when far from the screen
    };

    void adopt(TouchListItem *item, int position);
    void placeRow(TouchListItem *item, const Entry &entry);
    int positionAt(int y) const;
    void updateRows();
    void fitWidth();
    void onPressed(TouchListItem *item);
    void onScrollerState(QScroller::State state);

    QWidget *m_content;
    std::vector<Entry> m_entries;
    RowFactory m_factory;
    int m_height = 0;
    QPointer<TouchListItem> m_pressed;
    QPointer<TouchListItem> m_held; // the row last selected
};

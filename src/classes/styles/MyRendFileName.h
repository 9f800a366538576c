#pragma once

#include <QFont>
#include <QStyledItemDelegate>

// The name cell of both backup browsers' grids: the item's name in a field 640 wide, in the
// browser's row font. A green highlight 640 by 50 lies behind it while the row is selected, and
// while the cell is being pressed: the grid names the pressed row in its "pressedRow" property
// until the press ends, wherever the pointer is then.
class MyRendFileName : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int FIELD_WIDTH = 640;
    static constexpr QSize HIGHLIGHT{640, 50};
    static constexpr const char *PRESSED_ROW = "pressedRow";

    explicit MyRendFileName(const QFont &font, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QFont m_font;
};

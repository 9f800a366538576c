#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>
#include <QStyledItemDelegate>

class QAbstractItemView;

// The cell of the player tile lists: the item's picture (Qt::DecorationRole) in a box at the cell's
// height, three quarters as wide, and the item's label (Qt::DisplayRole) beside it in white monospace,
// never wrapped; a line break in the label starts a second line. The item's value (Qt::UserRole) is the
// list's business. Pictures are drawn at the size the list gave them, clipped to the box. A label too
// wide for the room the cell leaves beside the picture is drawn smaller, down to MIN_LABEL_PX, and
// only a line that does not fit even then ends in an ellipsis.
class UserListRenderer : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int LABEL_PX = 24;
    static constexpr int MIN_LABEL_PX = 12;
    static constexpr int MARGIN = 4;
    static constexpr QSize DEFAULT_CELL{320, 100};

    struct Layout
    {
        QRect pictureBox;
        QRect label; // the label with its side margins; the text starts MARGIN inside it
    };

    explicit UserListRenderer(QObject *parent = nullptr);

    static QFont labelFont();
    // Where the parts of a cell lie, as every paint lays them out again.
    static Layout layout(const QRect &cell, const QString &label);
    // The label as painted in a cell: its font and its lines, fitted to the cell's room.
    struct Fitted
    {
        QFont font;
        QStringList lines;
    };
    static Fitted fit(const QRect &cell, const QString &label);
    // Makes the renderer the list's cell renderer, with the hand cursor over the cells.
    static UserListRenderer *install(QAbstractItemView *list);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The list's grid size when it has one, else DEFAULT_CELL.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

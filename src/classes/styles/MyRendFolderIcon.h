#pragma once

#include <QStyledItemDelegate>

// The first cell of a backup browser's folders grid: a folder icon at 70 per cent of its full size,
// with a green highlight 55 by 50 behind it while its row is selected. The cell has no text.
class MyRendFolderIcon : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr qreal ICON_SCALE = 0.7;

    explicit MyRendFolderIcon(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The highlight behind a selected icon cell, and the icons' full size, shared with the file cell.
    static constexpr QSize HIGHLIGHT{55, 50};
    static constexpr int ICON_FULL = 46;
    static QColor highlightColor();
    static void paintHighlight(QPainter *painter, const QRect &cell);
    // The hairline under every row of the browsers' grids.
    static void paintSeparator(QPainter *painter, const QRect &cell);
    static void paintFolder(QPainter *painter, const QRectF &box);
};

#pragma once

#include <QStyledItemDelegate>

// The first cell of a backup browser's files grid: a database file icon at 90 per cent of its full
// size, with the folder cell's green highlight behind it while its row is selected.
class MyRendFileIcon : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr qreal ICON_SCALE = 0.9;

    explicit MyRendFileIcon(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static void paintFile(QPainter *painter, const QRectF &box);
};

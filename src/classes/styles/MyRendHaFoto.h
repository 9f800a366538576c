#pragma once

#include <QStyledItemDelegate>

// The "Foto" cell of the squad grid: a box of 56 by 55 points with a 3-point white outline and no
// fill, and inside it the picture mark at half its size when the row's player has a photo (the
// model's HaFotoRole); nothing else.
class MyRendHaFoto : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 56;
    static constexpr int HEIGHT = 55;
    static constexpr int OUTLINE = 3;
    // The picture mark as drawn at full size; the cell shows it at half that.
    static constexpr QSize MARK{64, 52};
    static constexpr int ROLE = Qt::UserRole + 2;

    explicit MyRendHaFoto(QObject *parent = nullptr);

    // The box inside a cell, centred.
    static QRect box(const QRect &cell);
    // The picture mark: a framed landscape with the sun, drawn into the rectangle.
    static void paintMark(QPainter &p, const QRectF &r);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

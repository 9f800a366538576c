#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// The cell of the squad grid's text columns: the row's background tells the player's state, green
// for an active player and red for a withdrawn one (the model's AttivoRole, 1 or 0), and the text
// sits on it at the grid's size. A selected row keeps its colour, a shade darker, inside an accent
// outline, so that withdrawing or re-enabling the selected player shows at once.
class CustomRowColors : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int TEXT_PX = 20;
    static constexpr int PADDING = 12;
    static constexpr int ROLE = Qt::UserRole + 1;

    explicit CustomRowColors(QObject *parent = nullptr);

    static QColor sfondo(int attivo, bool selected);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The accent outline of a selected row along one cell: top and bottom, and the row's two ends.
    static void paintSelezione(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index);
};

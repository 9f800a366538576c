/*
 * Paints one text cell of the squad grid from back to front: state colour, hairline, elided text,
 * and the accent outline when the row is selected. The base delegate's paint is not called, so all
 * that shows in the cell is drawn here. The outline is a static function because the photo cell
 * calls it too, which lets one frame run on across the different columns of a row.
 */
#include "CustomRowColors.h"

#include "OrvaldaStyle.h"

#include <QAbstractItemModel>
#include <QPainter>

CustomRowColors::CustomRowColors(QObject *parent) : QStyledItemDelegate(parent) {}

QColor CustomRowColors::sfondo(int attivo, bool selected)
{
    const QColor verde(0xd4, 0xed, 0xd5);
    const QColor rosso(0xf6, 0xcf, 0xcf);
    // Only 0 gives red. A missing role also reads as 0 through toInt, so a row without a state
    // shows red.
    const QColor c = attivo == 0 ? rosso : verde;
    return selected ? c.darker(115) : c;
}

void CustomRowColors::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const int attivo = index.data(ROLE).toInt();
    painter->save();
    painter->fillRect(option.rect, sfondo(attivo, selected));
    // A hairline between rows keeps long runs of one colour readable.
    painter->setPen(QColor(0, 0, 0, 28));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());

    QFont font = OrvaldaStyle::sansFont(TEXT_PX, selected);
    painter->setFont(font);
    painter->setPen(OrvaldaStyle::color(OrvaldaStyle::Color::Text));
    const QRect text = option.rect.adjusted(PADDING, 0, -PADDING, 0);
    const QString shown =
        painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width());
    const QVariant align = index.data(Qt::TextAlignmentRole);
    // The model's own alignment wins; without one the text sits left and centred in height.
    const Qt::Alignment alignment =
        align.isValid() ? Qt::Alignment(align.toInt()) : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
    painter->drawText(text, int(alignment), shown);
    painter->restore();
    if (selected)
        paintSelezione(painter, option, index);
}

void CustomRowColors::paintSelezione(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    constexpr int W = 3;
    const QRect r = option.rect;
    const QColor accent = OrvaldaStyle::color(OrvaldaStyle::Color::Accent);
    painter->save();
    painter->fillRect(QRect(r.left(), r.top(), r.width(), W), accent);
    // QRect's bottom is top + height - 1, hence the + 1: a cell of height 50 at top 0 has bottom
    // 49, and the bar covers 47 to 49.
    painter->fillRect(QRect(r.left(), r.bottom() - W + 1, r.width(), W), accent);
    // Only the row's two end cells get an upright bar, so the pieces join into one frame with no
    // lines between columns.
    if (index.column() == 0)
        painter->fillRect(QRect(r.left(), r.top(), W, r.height()), accent);
    if (index.model() && index.column() == index.model()->columnCount() - 1)
        painter->fillRect(QRect(r.right() - W + 1, r.top(), W, r.height()), accent);
    painter->restore();
}

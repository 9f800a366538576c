/*
 * Paints list cells as rounded tiles with a picture at the left and a label beside it. install
 * attaches the delegate to a view; from then on paint gets the boxes from layout and the label's
 * font and lines from fit, which itself begins with layout. Both helpers are static and work from
 * the cell and the label alone, so nothing is carried from one cell to the next.
 */
#include "UserListRenderer.h"

#include "OrvaldaStyle.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

UserListRenderer::UserListRenderer(QObject *parent) : QStyledItemDelegate(parent) {}

QFont UserListRenderer::labelFont()
{
    return OrvaldaStyle::monoFont(LABEL_PX);
}

UserListRenderer::Layout UserListRenderer::layout(const QRect &cell, const QString &label)
{
    Layout l;
    const int boxHeight = cell.height();
    // The box is as high as the cell but starts MARGIN lower, so it reaches past the cell's bottom
    // and paint has to clip it. A 320 by 100 cell at the origin gives a box at (4, 4), 75 by 100.
    l.pictureBox = QRect(cell.left() + MARGIN, cell.top() + MARGIN, boxHeight * 3 / 4, boxHeight);
    const QFontMetrics fm(labelFont());
    // Sized to its text: no width is imposed, so nothing wraps.
    const QSize text = fm.size(0, label);
    const int labelHeight = text.height();
    // QRect::right() is the last column inside, hence the + 1. With the box on columns 4 to 78 the
    // label starts at 83. Its width is that of the unshrunk text and may pass the cell's edge.
    l.label = QRect(l.pictureBox.right() + 1 + MARGIN, l.pictureBox.top() + (boxHeight - labelHeight) / 2,
                    text.width() + 2 * MARGIN, labelHeight);
    return l;
}

UserListRenderer::Fitted UserListRenderer::fit(const QRect &cell, const QString &label)
{
    const Layout l = layout(cell, label);
    // In the 320 wide cell this is 319 - 83 + 1 - 8 = 229. paint computes its text width the same
    // way, and the two must stay equal.
    const int room = cell.right() - l.label.left() + 1 - 2 * MARGIN;
    Fitted f{labelFont(), label.split(QLatin1Char('\n'))};
    auto widest = [&f] {
        const QFontMetrics fm(f.font);
        int w = 0;
        for (const QString &line : f.lines)
            w = qMax(w, fm.horizontalAdvance(line));
        return w;
    };
    // All lines share one font, so the widest line decides the size.
    while (widest() > room && f.font.pixelSize() > MIN_LABEL_PX)
        f.font.setPixelSize(f.font.pixelSize() - 1);
    const QFontMetrics fm(f.font);
    // A line that fits comes back unchanged. A very narrow cell can make room negative, hence the
    // qMax.
    for (QString &line : f.lines)
        line = fm.elidedText(line, Qt::ElideRight, qMax(0, room));
    return f;
}

UserListRenderer *UserListRenderer::install(QAbstractItemView *list)
{
    // setItemDelegate does not take ownership; the list as parent deletes the renderer.
    auto *renderer = new UserListRenderer(list);
    list->setItemDelegate(renderer);
    list->viewport()->setCursor(Qt::PointingHandCursor);
    list->setProperty("tileList", true);
    // Style sheet rules that test a property are matched when a widget is polished, so this has to
    // follow setProperty.
    list->style()->unpolish(list);
    list->style()->polish(list);
    return renderer;
}

void UserListRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect cell = option.rect;
    const QString label = index.data(Qt::DisplayRole).toString();
    const Layout l = layout(cell, label);
    const bool selected = option.state & QStyle::State_Selected;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipRect(cell);
    // The background fills the cell; a thin gap keeps neighbouring cells apart.
    const QRectF background = QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5);
    painter->setPen(selected ? QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Accent), 3) : Qt::NoPen);
    painter->setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::DarkRaised));
    painter->drawRoundedRect(background, 10, 10);

    const QVariant source = index.data(Qt::DecorationRole);
    QPixmap picture;
    if (source.canConvert<QPixmap>() && source.typeId() == QMetaType::QPixmap)
        picture = source.value<QPixmap>();
    else if (source.typeId() == QMetaType::QImage)
        picture = QPixmap::fromImage(source.value<QImage>());
    else if (source.typeId() == QMetaType::QIcon)
        picture = source.value<QIcon>().pixmap(l.pictureBox.size());
    if (!picture.isNull()) {
        painter->save();
        // setClipRect replaces the clip in force, so the cell is intersected again here; the
        // restore brings the cell's clip back for the label.
        painter->setClipRect(l.pictureBox.intersected(cell));
        painter->drawPixmap(l.pictureBox.topLeft(), picture);
        painter->restore();
    }

    const Fitted f = fit(cell, label);
    painter->setFont(f.font);
    painter->setPen(OrvaldaStyle::color(OrvaldaStyle::Color::TextOnDark));
    const QRect text(l.label.left() + MARGIN, l.pictureBox.top(),
                     qMax(0, cell.right() - l.label.left() - 2 * MARGIN + 1), l.pictureBox.height());
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, f.lines.join(QLatin1Char('\n')));
    painter->restore();
}

QSize UserListRenderer::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    if (const auto *list = qobject_cast<const QListView *>(option.widget)) {
        if (list->gridSize().isValid())
            return list->gridSize();
    }
    return DEFAULT_CELL;
}

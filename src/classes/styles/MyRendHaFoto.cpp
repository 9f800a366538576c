/*
 * Draws the photo cell as an outlined box, with the picture mark inside when the model's role is
 * true. Nothing fills the cell, so the view's background shows through. The selection outline
 * comes from the text cells' delegate and follows the whole cell, not the box, so it joins the
 * outline of the neighbouring columns.
 */
#include "MyRendHaFoto.h"

#include "CustomRowColors.h"
#include "OrvaldaStyle.h"

#include <QPainter>
#include <QPainterPath>

MyRendHaFoto::MyRendHaFoto(QObject *parent) : QStyledItemDelegate(parent) {}

QRect MyRendHaFoto::box(const QRect &cell)
{
    return QRect(cell.left() + (cell.width() - WIDTH) / 2, cell.top() + (cell.height() - HEIGHT) / 2, WIDTH, HEIGHT);
}

void MyRendHaFoto::paintMark(QPainter &p, const QRectF &r)
{
    // Proportions of the frame, so the mark reads the same at any size.
    const qreal w = r.width();
    const qreal h = r.height();
    // Turns fractions of the frame into points, with (0, 0) at the top left and (1, 1) at the
    // bottom right.
    auto at = [&](qreal fx, qreal fy) { return QPointF(r.left() + fx * w, r.top() + fy * h); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The line is 4 wide at the full width of 64 and 2 at the cell's 32; below a width of 24 it
    // stays at 1.5.
    const qreal line = qMax<qreal>(1.5, w / 16);
    // A pen draws half its width on either side of the path, so the inset keeps the stroke inside
    // the rectangle.
    const QRectF frame = r.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    p.setPen(QPen(Qt::white, line));
    p.setBrush(QColor(0x2e, 0x7d, 0x32));
    p.drawRoundedRect(frame, w / 10, w / 10);
    p.setPen(Qt::NoPen);
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Accent));
    p.drawEllipse(at(0.72, 0.3), w * 0.1, w * 0.1);
    QPainterPath hills;
    hills.moveTo(at(0.1, 0.86));
    hills.lineTo(at(0.36, 0.4));
    hills.lineTo(at(0.56, 0.68));
    hills.lineTo(at(0.68, 0.52));
    hills.lineTo(at(0.9, 0.86));
    hills.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(hills);
    p.restore();
}

void MyRendHaFoto::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect b = box(option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Qt::white, OUTLINE));
    painter->setBrush(Qt::NoBrush);
    // Half the pen is 1.5, which needs floating point; the outline's outer edge then meets the
    // edge of the box.
    const qreal half = OUTLINE / 2.0;
    painter->drawRect(QRectF(b).adjusted(half, half, -half, -half));
    if (index.data(ROLE).toBool()) {
        const QSizeF mark(MARK.width() / 2.0, MARK.height() / 2.0);
        // The mark is 32 by 26 here, which leaves 12 at each side of the box and 14.5 above and
        // below.
        const QRectF r(b.left() + (b.width() - mark.width()) / 2, b.top() + (b.height() - mark.height()) / 2,
                       mark.width(), mark.height());
        paintMark(*painter, r);
    }
    painter->restore();
    if (option.state & QStyle::State_Selected)
        CustomRowColors::paintSelezione(painter, option, index);
}

QSize MyRendHaFoto::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(WIDTH, HEIGHT);
}

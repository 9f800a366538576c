/*
 * Paints the folder cell and holds the drawing helpers that the file icon and name cells share.
 * The separator and highlight helpers fill with a colour of their own and leave the painter's pen
 * and brush alone. The folder drawing changes pen, brush and render hint, so its caller has to
 * save and restore the painter, as paint does.
 */
#include "MyRendFolderIcon.h"

#include <QPainter>
#include <QPainterPath>

MyRendFolderIcon::MyRendFolderIcon(QObject *parent) : QStyledItemDelegate(parent) {}

QColor MyRendFolderIcon::highlightColor()
{
    return QColor(0xc8, 0xe6, 0xc9);
}

void MyRendFolderIcon::paintHighlight(QPainter *painter, const QRect &cell)
{
    // The highlight starts at the cell's left edge and is centred in height: a row 60 high leaves
    // 5 above it. Its width is not limited to the cell's.
    const QRect box(cell.left(), cell.top() + (cell.height() - HIGHLIGHT.height()) / 2, HIGHLIGHT.width(),
                    HIGHLIGHT.height());
    painter->fillRect(box, highlightColor());
}

void MyRendFolderIcon::paintSeparator(QPainter *painter, const QRect &cell)
{
    // The last pixel row inside the cell, so the row below does not paint over it.
    painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), QColor(0xe4, 0xea, 0xf1));
}

void MyRendFolderIcon::paintFolder(QPainter *painter, const QRectF &box)
{
    const qreal w = box.width(), h = box.height() * 0.8;
    const qreal x = box.left(), y = box.top() + (box.height() - h) / 2;
    QPainterPath tab;
    tab.addRoundedRect(QRectF(x, y, w * 0.45, h * 0.3), w * 0.06, w * 0.06);
    QPainterPath body;
    body.addRoundedRect(QRectF(x, y + h * 0.15, w, h * 0.85), w * 0.08, w * 0.08);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0xd9, 0x9a, 0x00));
    // The tab goes first because the body, starting at 0.15 of the height, has to cover the tab's
    // lower half, which reaches down to 0.3.
    painter->drawPath(tab);
    painter->setBrush(QColor(0xf2, 0xb7, 0x05));
    painter->drawPath(body);
    painter->setBrush(QColor(255, 255, 255, 70));
    painter->drawRect(QRectF(x + w * 0.06, y + h * 0.32, w * 0.88, h * 0.06));
}

void MyRendFolderIcon::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    painter->save();
    paintSeparator(painter, option.rect);
    if (option.state & QStyle::State_Selected)
        paintHighlight(painter, option.rect);
    const qreal size = ICON_FULL * ICON_SCALE;
    const QRectF box(option.rect.left() + (option.rect.width() - size) / 2,
                     option.rect.top() + (option.rect.height() - size) / 2, size, size);
    paintFolder(painter, box);
    painter->restore();
}

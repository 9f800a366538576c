/*
 * Draws the database file icon from plain shapes, all sized from the height of the box. The
 * separator, the highlight and the full icon size come from the folder cell, so both grids look
 * alike. The highlight has to be painted before the icon, or it would cover it.
 */
#include "MyRendFileIcon.h"

#include "MyRendFolderIcon.h"

#include <QPainter>
#include <QPainterPath>

MyRendFileIcon::MyRendFileIcon(QObject *parent) : QStyledItemDelegate(parent) {}

// A page with a folded corner, and on it the stacked discs that stand for a database.
void MyRendFileIcon::paintFile(QPainter *painter, const QRectF &box)
{
    // The page is narrower than the box and centred in it: a box 41.4 high gives a page about 32.3
    // wide.
    const qreal h = box.height(), w = h * 0.78;
    const qreal x = box.left() + (box.width() - w) / 2, y = box.top();
    const qreal fold = w * 0.3;
    QPainterPath page;
    page.moveTo(x, y);
    page.lineTo(x + w - fold, y);
    page.lineTo(x + w, y + fold);
    page.lineTo(x + w, y + h);
    page.lineTo(x, y + h);
    page.closeSubpath();
    painter->setRenderHint(QPainter::Antialiasing);
    // The border thins with the icon but stops at 1.5, reached at a height of 30.
    painter->setPen(QPen(QColor(0x1f, 0x5f, 0x9e), qMax<qreal>(1.5, h * 0.05)));
    painter->setBrush(Qt::white);
    painter->drawPath(page);
    painter->setBrush(QColor(0x8f, 0xaf, 0xce));
    painter->drawPolygon(QPolygonF{{x + w - fold, y}, {x + w - fold, y + fold}, {x + w, y + fold}});
    const qreal dw = w * 0.56, dh = h * 0.12;
    const qreal dx = x + (w - dw) / 2;
    painter->setPen(Qt::NoPen);
    // The discs go from the bottom one up, so each overlaps the one beneath. The top disc comes
    // last and alone gets a light face. The stack spans 0.36 to 0.9 of the page height.
    for (int i = 2; i >= 0; --i) {
        const qreal dy = y + h * 0.42 + i * dh * 1.25;
        painter->setBrush(QColor(0x1f, 0x5f, 0x9e));
        painter->drawRect(QRectF(dx, dy, dw, dh));
        painter->drawEllipse(QRectF(dx, dy + dh * 0.5, dw, dh));
        painter->setBrush(i == 0 ? QColor(0x8f, 0xaf, 0xce) : QColor(0x1f, 0x5f, 0x9e));
        painter->drawEllipse(QRectF(dx, dy - dh * 0.5, dw, dh));
    }
}

void MyRendFileIcon::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    painter->save();
    MyRendFolderIcon::paintSeparator(painter, option.rect);
    if (option.state & QStyle::State_Selected)
        MyRendFolderIcon::paintHighlight(painter, option.rect);
    const qreal size = MyRendFolderIcon::ICON_FULL * ICON_SCALE;
    const QRectF box(option.rect.left() + (option.rect.width() - size) / 2,
                     option.rect.top() + (option.rect.height() - size) / 2, size, size);
    paintFile(painter, box);
    painter->restore();
}

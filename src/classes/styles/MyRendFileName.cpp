/*
 * Paints the name cell in layers: separator, highlight, then the elided name. The pressed row is
 * read from a property of the view at each paint, so the delegate keeps no press state of its own.
 */
#include "MyRendFileName.h"

#include "MyRendFolderIcon.h"
#include "styles/OrvaldaStyle.h"

#include <QPainter>

MyRendFileName::MyRendFileName(const QFont &font, QObject *parent) : QStyledItemDelegate(parent), m_font(font) {}

void MyRendFileName::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    MyRendFolderIcon::paintSeparator(painter, option.rect);
    bool pressed = false;
    if (option.widget) {
        const QVariant row = option.widget->property(PRESSED_ROW);
        // An unset property gives an invalid variant that toInt would turn into 0, so without the
        // validity test row 0 would look pressed.
        pressed = row.isValid() && row.toInt() == index.row();
    }
    if ((option.state & QStyle::State_Selected) || pressed) {
        const QRect box(option.rect.left(), option.rect.top() + (option.rect.height() - HIGHLIGHT.height()) / 2,
                        qMin(HIGHLIGHT.width(), option.rect.width()), HIGHLIGHT.height());
        painter->fillRect(box, MyRendFolderIcon::highlightColor());
    }
    // A margin of 8 on each side leaves 624 for the text in a full field.
    const QRect field(option.rect.left() + 8, option.rect.top(), qMin(FIELD_WIDTH, option.rect.width()) - 16,
                      option.rect.height());
    painter->setFont(m_font);
    painter->setPen(OrvaldaStyle::color(OrvaldaStyle::Color::Text));
    const QString name = index.data(Qt::DisplayRole).toString();
    // Cutting in the middle keeps both the start and the ending of a long name.
    painter->drawText(field, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      QFontMetrics(m_font).elidedText(name, Qt::ElideMiddle, field.width()));
    painter->restore();
}

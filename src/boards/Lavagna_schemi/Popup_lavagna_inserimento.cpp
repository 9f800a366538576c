// The exercise board's insertion tools, a part of Popup_lavagna kept apart from its toolbar:
// objects, coloured objects with their numbered jerseys, and texts.

#include "LavagnaOggetti.h"
#include "LavagnaTextEdit.h"
#include "Popup_lavagna.h"
#include "Symbols.h"
#include "TextfieldSprite.h"
#include "drawing/ClipItem.h"
#include "styles/OrvaldaStyle.h"

#include <QLineEdit>

#include <cmath>

// ---- objects ----

void Popup_lavagna::place(QGraphicsItem *item, double scale, const QPointF &sceneAt)
{
    // The item's origin goes to the tapped point, held back from the edges by half the scaled
    // size. This relies on a bounding box centred on the origin.
    item->setScale(scale);
    item->setParentItem(area_lavoro);
    const QList<QGraphicsItem *> children = area_lavoro->childItems();
    // The first child is the backdrop, which has the size of the whole board. An item stacked
    // below it would be measured in its place.
    const QRectF area = children.first()->boundingRect();
    const QRectF box = item->boundingRect();
    const int halfW = int(box.width() * scale / 2);
    const int halfH = int(box.height() * scale / 2);
    const QPointF at = area_lavoro->mapFromScene(sceneAt);
    // A box 80 wide at scale 0.5 gives halfW = 20, so a tap at x = 5 puts the item at x = 20.
    item->setPos(qBound(double(halfW), at.x(), area.width() - halfW),
                 qBound(double(halfH), at.y(), area.height() - halfH));
}

void Popup_lavagna::insert_object(QGraphicsItem *, const QPointF &at)
{
    // Below 1 no object is chosen, and the tap leaves the board as it is.
    if (object_selected < 1)
        return;
    ClipItem *item = LavagnaOggetti::oggetto(object_selected);
    place(item, OBJ_SIZE_MAP.value(object_size, 1.0), at);
    pushInsert(item);
}

void Popup_lavagna::insert_colorobject(QGraphicsItem *, const QPointF &at)
{
    if (colorobject_selected < 1)
        return;
    int number = -1;
    // Kind 1 takes a number unless its colour is NUMBER_FACE; the other cases pass -1 on. When the
    // colour has no number left, the tap inserts nothing.
    if (colorobject_selected == 1 && colorobject_color != LavagnaOggetti::NUMBER_FACE) {
        number = get_numero_maglietta();
        if (number < 0)
            return;
    }
    ClipItem *item = LavagnaOggetti::colorObject(colorobject_selected, colorobject_color, number);
    place(item, OBJ_SIZE_MAP.value(colorobject_size, 1.0), at);
    pushInsert(item);
}

// ---- jersey numbers ----

void Popup_lavagna::init_numeri_maglia()
{
    // One list per colour and one flag per number: 0 is free, 1 is in use. Flag i stands for
    // number i + 1.
    numeri = QList<QList<int>>(4, QList<int>(MAX_MAGLIETTE, 0));
}

// Hands out the lowest free number of the chosen colour and marks it as used. With flags 1, 0, 1
// it returns 2 and leaves 1, 1, 1. It returns -1 for a colour without a pool or a pool with no
// free number.
int Popup_lavagna::get_numero_maglietta()
{
    const int pool = colorobject_color - 1;
    if (pool < 0 || pool >= numeri.size())
        return -1;
    QList<int> &flags = numeri[pool];
    for (int i = 0; i < flags.size(); ++i) {
        if (flags[i] == 0) {
            flags[i] = 1;
            return i + 1;
        }
    }
    return -1;
}

// Takes a pool counted from 0 but a number counted from 1. Values out of range are ignored, so a
// caller may pass a pool that does not exist.
void Popup_lavagna::libera_numero_maglietta(int pool, int number)
{
    if (pool >= 0 && pool < numeri.size() && number >= 1 && number <= numeri[pool].size())
        numeri[pool][number - 1] = 0;
}

// ---- texts ----

LavagnaTextField::Format Popup_lavagna::get_text_format() const
{
    LavagnaTextField::Format format;
    format.font = QFont(OrvaldaStyle::sansFamily());
    format.font.setBold(true);
    // Sizes other than SIZE_1X and SIZE_2X get 24 pixels.
    format.font.setPixelSize(text_size == SIZE_1X ? 16 : text_size == SIZE_2X ? 20 : 24);
    format.leftMargin = 5;
    format.rightMargin = 5;
    return format;
}

QColor Popup_lavagna::get_text_color() const
{
    return QColor::fromRgb(text_color == TEXT_WHITE ? Symbols::COLOR_BIANCO : Symbols::COLOR_NERO);
}

void Popup_lavagna::insert_text_popup(QGraphicsItem *hit, const QPointF &at)
{
    const QPointF local = area_lavoro->mapFromScene(at);
    // The point is kept until the text is confirmed, when insert_text places the holder there.
    shape_cx = local.x();
    shape_cy = local.y();
    auto *input = findChild<QLineEdit *>(QStringLiteral("text_tf"));
    auto *holder = qobject_cast<TextfieldSprite *>(hit ? hit->toGraphicsObject() : nullptr);
    selected_textfield = holder ? holder->field() : nullptr;
    // The line is filled on each opening, with an empty string for a new text, so that words typed
    // earlier do not come back.
    if (input)
        input->setText(selected_textfield ? selected_textfield->text() : QString());
    showPanel(9);
}

void Popup_lavagna::annulla_testo()
{
    hidePopup();
}

void Popup_lavagna::ok_testo()
{
    hidePopup();
    auto *input = findChild<QLineEdit *>(QStringLiteral("text_tf"));
    // An empty line changes nothing: confirming it neither inserts a text nor removes the one
    // being edited.
    if (input && !input->text().isEmpty())
        insert_text(input->text());
}

void Popup_lavagna::insert_text(const QString &characters)
{
    // A text whose holder has left the board meanwhile (undone, deleted) is written anew.
    LavagnaTextField *field = selected_textfield;
    auto *holder = field ? qobject_cast<TextfieldSprite *>(field->parentObject()) : nullptr;
    const bool edit = holder && holder->parentItem() == area_lavoro;
    LavagnaTextEdit::Look before;
    if (edit) {
        // A running turn is brought to its end first; otherwise the look saved for undo would hold
        // an angle from the middle of the animation.
        if (m_rotItem == holder)
            finishRotation();
        before.text = field->text();
        before.format = field->format();
        before.color = field->color();
        before.border = field->hasBorder();
        before.pos = holder->pos();
        before.rotation = holder->rotation();
        const QList<QGraphicsItem *> children = area_lavoro->childItems();
        const qsizetype at = children.indexOf(holder);
        // The next sibling in stacking order, or null for the topmost item. Undo puts the text
        // back just below it.
        before.above = at + 1 < children.size() ? children.at(at + 1) : nullptr;
        // On top of all items again.
        keepOffBoard(holder);
        // Setting the parent an item already has changes nothing, so the holder must leave the
        // board before it can return as the last child.
        holder->setParentItem(area_lavoro);
    } else {
        field = new LavagnaTextField;
        holder = new TextfieldSprite(field, area_lavoro);
    }
    field->setFormat(get_text_format());
    field->setColor(get_text_color());
    field->setBorder(text_has_border == 1);
    field->setText(characters);
    holder->centreField();
    // An edited text moves to the tapped point and stands upright again; its former place and
    // angle live on in the saved look.
    holder->setPos(shape_cx, shape_cy);
    holder->setRotation(0);
    if (edit)
        addToUndoStack(new LavagnaTextEdit(holder, before));
    else
        pushInsert(holder);
    selected_textfield = nullptr;
}

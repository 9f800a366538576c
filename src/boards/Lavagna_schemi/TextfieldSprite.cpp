/*
 * Parents a text field to a holder that stores no geometry of its own: bounds and hit area are
 * worked out from the field's current box and position at each call.
 */
#include "TextfieldSprite.h"

#include "LavagnaTextField.h"

#include <QPainterPath>

TextfieldSprite::TextfieldSprite(LavagnaTextField *field, QGraphicsItem *parent) : QGraphicsObject(parent)
{
    setObjectName(QStringLiteral("textfieldSprite"));
    field->setParentItem(this);
}

LavagnaTextField *TextfieldSprite::field() const
{
    const QList<QGraphicsItem *> children = childItems();
    return children.isEmpty() ? nullptr : static_cast<LavagnaTextField *>(children.first());
}

void TextfieldSprite::centreField()
{
    // Must precede setPos(): moving the field changes what boundingRect() returns.
    prepareGeometryChange();
    if (LavagnaTextField *f = field()) {
        const QRectF box = f->boundingRect();
        // A 200 by 40 box puts the field at (-100, -20).
        f->setPos(-box.width() / 2, -box.height() / 2);
    }
}

QRectF TextfieldSprite::boundingRect() const
{
    LavagnaTextField *f = field();
    return f ? f->mapRectToParent(f->boundingRect()) : QRectF();
}

QPainterPath TextfieldSprite::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void TextfieldSprite::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}

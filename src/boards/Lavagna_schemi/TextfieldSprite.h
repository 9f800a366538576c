#pragma once

#include <QGraphicsObject>

class LavagnaTextField;

// The holder of a text on the exercise board, named textfieldSprite: its first child is the text's
// field, centred on the holder's origin, so a text turns about its middle. The holder takes the
// pointer over the field's box and draws nothing itself.
class TextfieldSprite : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit TextfieldSprite(LavagnaTextField *field, QGraphicsItem *parent = nullptr);

    LavagnaTextField *field() const;
    // Centres the field on the origin again after its characters or format changed.
    void centreField();

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};

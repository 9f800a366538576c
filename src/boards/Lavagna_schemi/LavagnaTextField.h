#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsObject>

// The characters of a text on the exercise board: one line in a bold face, a margin each side, an
// optional box in the text colour. It sizes itself to its characters from its left edge and never
// takes the pointer: its holder (TextfieldSprite) is hit on the field's box instead.
class LavagnaTextField : public QGraphicsObject
{
    Q_OBJECT
public:
    struct Format
    {
        QFont font;
        qreal leftMargin = 5;
        qreal rightMargin = 5;
    };

    explicit LavagnaTextField(QGraphicsItem *parent = nullptr);

    void setFormat(const Format &format);
    void setColor(const QColor &color);
    void setBorder(bool border);
    void setText(const QString &text);

    const Format &format() const { return m_format; }
    QColor color() const { return m_color; }
    bool hasBorder() const { return m_border; }
    QString text() const { return m_text; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    // The bounds follow the characters and the format; kept here, as every repaint asks for them.
    void measure();

    Format m_format;
    QColor m_color = Qt::white;
    bool m_border = false;
    QString m_text;
    QRectF m_bounds;
};

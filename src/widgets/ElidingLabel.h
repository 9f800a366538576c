#pragma once

#include <QLabel>

// A one-line label that ends in an ellipsis when its text is longer than its room, instead of
// being cut off; text() keeps the whole text.
class ElidingLabel : public QLabel
{
    Q_OBJECT
public:
    ElidingLabel(QWidget *parent, int pixelSize, bool bold, const QColor &color);

    // The text as it is painted in the label's room.
    QString elidedText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

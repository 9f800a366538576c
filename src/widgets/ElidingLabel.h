#pragma once

#include <QLabel>

// A label of one line (or of a few, wrapped at spaces) whose last line ends in an ellipsis when the
// text is longer than its room, instead of being cut off; text() keeps the whole text.
class ElidingLabel : public QLabel
{
    Q_OBJECT
public:
    ElidingLabel(QWidget *parent, int pixelSize, bool bold, const QColor &color);

    // The text as it is painted in the room of a one-line label.
    QString elidedText() const;

    void setMaxLines(int lines);
    int maxLines() const { return m_maxLines; }
    // The lines as drawn in the label's room, the last one elided when the text goes on.
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_maxLines = 1;
};

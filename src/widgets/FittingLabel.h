#pragma once

#include <QLabel>
#include <QTextOption>

// A label for names that must show whole in a small box: the text wraps at word boundaries and the
// font shrinks from the style's size down to a floor until the lines fit the box; when no size fits
// so, the lines break anywhere instead (long words split), and only a text too long even then ends
// in "…". text() keeps it whole.
class FittingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FittingLabel(QWidget *parent = nullptr, int minPixelSize = 13);

    // The size the text is painted at in the label's room, and whether it shows whole.
    int fittedPixelSize() const;
    bool showsWhole() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Fit
    {
        int pixelSize;
        QTextOption::WrapMode wrap;
        bool whole;
    };
    Fit fit() const;
    // The height of the text wrapped to the room at that size.
    qreal wrappedHeight(int pixelSize, QTextOption::WrapMode wrap) const;
    QFont sized(int pixelSize) const;

    int m_minPixelSize;
};

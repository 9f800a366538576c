#pragma once

#include <QAbstractButton>

#include <functional>

// A button of a board's popups with numbered looks (look 1, 2, ...), drawn by the board's art code
// for the look it shows. A click is a press on it; what a look means is the popup's business.
class LookButton : public QAbstractButton
{
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter &, const QRectF &, int look)>;

    LookButton(const QString &name, int looks, Painter paint, QWidget *parent = nullptr);

    int face() const { return m_face; }
    // A number outside 1..looks leaves the look as it is.
    void setFace(int face);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_looks;
    int m_face = 1;
    Painter m_paint;
};

#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class QPainter;

// The pitch drawing of a formation report page, in one of two looks: 1 for 7, 9 and 11 a side, 2
// for the small pitch of five a side (its "look" property). The drawing is made once per look and
// size, since the shirts above it repaint it often.
class CampoCondividi : public QWidget
{
    Q_OBJECT
public:
    // Paints the pitch of the look into the painter's rectangle of the widget's size.
    using Disegno = std::function<void(QPainter &p, const QRect &r, int look)>;

    CampoCondividi(const QString &name, Disegno disegno, QWidget *parent);

    int look() const { return property("look").toInt(); }
    void setLook(int look);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Disegno m_disegno;
    QPixmap m_drawing;
};

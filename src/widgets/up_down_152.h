#pragma once

#include <QColor>
#include <QWidget>

// The trend arrow of the player test sheet: whether a measure improved on the player's previous one
// of its kind. Four frames: 1 up (better), 2 down (worse), 3 hidden (no measure), 4 equal (as before,
// or the first measure).
class up_down_152 : public QWidget
{
    Q_OBJECT
public:
    enum Frame
    {
        Up = 1,
        Down = 2,
        Hidden = 3,
        Equal = 4
    };

    explicit up_down_152(QWidget *parent);

    void up() { setFrame(Up); }
    void down() { setFrame(Down); }
    void hidden() { setFrame(Hidden); }
    void equal() { setFrame(Equal); }
    int currentFrame() const { return m_frame; }

    // The colour of the equal sign (the page's template).
    void setInk(const QColor &ink);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setFrame(int frame);

    int m_frame = Hidden;
    QColor m_ink{0x5b, 0x67, 0x76};
};

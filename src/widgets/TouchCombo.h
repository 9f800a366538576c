#pragma once

#include <QComboBox>
#include <QPointer>

class QFrame;
class TouchList;

// The one drop-down of the application. Its list opens inside the stage, as a child of the combo's
// window (so it is scaled with the stage and never leaves it), beneath the field or above it where
// there is more room. It shows at most VISIBLE_ROWS rows of ROW_HEIGHT points, scrolls by finger drag,
// flick and wheel (a TouchList), and opens with the current item in view. A tap on a row picks it (the
// combo raises activated, as a pick in Qt's own list does); a tap anywhere else closes the list and
// changes nothing.
class TouchCombo : public QComboBox
{
    Q_OBJECT
public:
    static constexpr int ROW_HEIGHT = 60;
    static constexpr int VISIBLE_ROWS = 8;

    explicit TouchCombo(QWidget *parent = nullptr);
    ~TouchCombo() override;

    void showPopup() override;
    void hidePopup() override;

    // The open list, or nullptr when it is closed.
    TouchList *list() const;
    // The frame around the open list, in the window's coordinates; empty when closed.
    QRect listGeometry() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void pick(int index);

    QPointer<QWidget> m_layer;
    QPointer<QFrame> m_frame;
    QPointer<TouchList> m_list;
};

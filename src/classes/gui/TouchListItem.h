#pragma once

#include <QVariant>
#include <QWidget>

// One row of a TouchList. A row is one tap target: its child widgets let presses through to it.
// A press raises itemPressed; the list then arms the row unless the press has become a scroll, and
// an armed row raises itemSelected when the press is released over it. A press that turns into a
// scroll is disarmed by the list (unselectItem), so its release selects nothing.
// Rows of the seasons, trainings, matches and evaluation lists derive from it.
class TouchListItem : public QWidget
{
    Q_OBJECT
public:
    explicit TouchListItem(QWidget *parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant &data) { m_data = data; }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    int itemWidth() const { return width(); }
    int itemHeight() const { return height(); }
    void setItemSize(int width, int height) { setFixedSize(width, height); }

    void selectItem() { m_armed = true; }
    void unselectItem() { m_armed = false; }
    bool isArmed() const { return m_armed; }

signals:
    void itemPressed(TouchListItem *item);
    void itemSelected(TouchListItem *item);

protected:
    void childEvent(QChildEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QVariant m_data;
    int m_index = -1;
    bool m_armed = false;
};

#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;

// A small control of the statistics screens that steps through frames, one button shown per frame,
// beside its caption. A tap on the shown button first moves the control to the frame that button
// leads to; every tap on the control, on the button or beside it, then emits tapped(), so that the
// screen's handler reads the control's (new or unchanged) value.
class StatControl : public QWidget
{
    Q_OBJECT
public:
    int frame() const { return m_frame; }
    // Shows frame 1..frames(); any other index is ignored.
    void gotoFrame(int frame);
    int frames() const { return int(m_buttons.size()); }
    QPushButton *button(int frame) const;
    // The caption's and the buttons' text colours, on the page's paper.
    void setInk(const QColor &ink);

signals:
    void tapped();

protected:
    // next(frame) is the frame the button of that frame leads to.
    StatControl(const QString &name, const QString &caption, QWidget *parent);
    QPushButton *addFrame(const QString &name, const QString &text);
    virtual int next(int frame) const = 0;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QLabel *m_caption;
    QList<QPushButton *> m_buttons;
    int m_frame = 1;
    bool m_pressed = false;
};

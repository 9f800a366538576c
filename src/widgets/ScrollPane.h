#pragma once

#include <QScrollArea>

// A scroll pane for touch: a content widget of its own size (its source) scrolled vertically behind a
// wide scroll bar with an arrow button at each end, in the application's colours. The screens that
// stack their own content (the evaluation editors and form) set its size and call refreshPane().
class ScrollPane : public QScrollArea
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_BAR = 45;

    explicit ScrollPane(QWidget *parent = nullptr);

    // Shows the content, which the pane takes over; the content shown before is deleted.
    void setSource(QWidget *content);
    QWidget *source() const { return widget(); }

    // Width of the scroll bar and height of its two arrow buttons.
    void setScrollBarWidth(int width);
    void setArrowHeight(int height);
    int scrollBarWidth() const { return m_barWidth; }
    int arrowHeight() const { return m_arrowHeight; }

    // Takes in a change of the content's size (set by its owner): the scroll range follows, the
    // position is kept as far as the new range allows.
    void refreshPane();
    // Scrolls so that the content's point y is at the top, as far as the range allows.
    void scrollToY(int y);
    int scrollY() const;

    // The look of a touch list's vertical scroll bar: that wide, an arrow button of that height at
    // each end that steps the list, in the application's colours. Lists of other kinds take it too.
    static QString scrollBarStyle(int barWidth, int arrowHeight);

private:
    void applyLook();

    int m_barWidth = DEFAULT_BAR;
    int m_arrowHeight = DEFAULT_BAR;
};

#pragma once

#include "ContentPage.h"

#include <QFrame>

class QLabel;

// A white sheet that lays a ContentPage out inside its fixed rectangle: title and subtitle, the
// opening text, the aims under "Obiettivi" and the cards in a grid of the page's columns. The
// page must fit the rectangle: nothing scrolls, so fits() tells whether its text is cut off.
class ContentPageView : public QFrame
{
    Q_OBJECT
public:
    explicit ContentPageView(QWidget *parent);

    void setPage(const ContentPage &page);
    const ContentPage &page() const { return m_page; }

    // The height the page's text needs at the sheet's width, and whether it is no more than the
    // sheet's height.
    int neededHeight() const;
    bool fits() const { return neededHeight() <= height(); }

    QLabel *titleLabel() const { return m_title; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ContentPage m_page;
    QWidget *m_body = nullptr;
    QLabel *m_title = nullptr;
};

#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;

// The dark band across the top of the reading pages (info pages, questionnaire, exercise
// library): the section's name on the left and the page's own buttons on the right.
class PageBand : public QFrame
{
    Q_OBJECT
public:
    static constexpr int HEIGHT = 88;

    PageBand(QWidget *parent, const QString &title);

    // Puts a control at the right end, after the ones added before it.
    void add(QWidget *control);
    // A gap of that width before the next control.
    void addSpacing(int width);

    QLabel *titleLabel() const { return m_title; }

private:
    QLabel *m_title;
    QHBoxLayout *m_row;
};

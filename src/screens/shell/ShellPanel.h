#pragma once

#include <QFrame>

class QLabel;
class QVBoxLayout;

// The white panel of the name entry and of the permission page: a heading, a line of text and
// the page's own fields and button beneath them, centred on the stage.
class ShellPanel : public QFrame
{
    Q_OBJECT
public:
    ShellPanel(QWidget *parent, const QString &heading, const QString &text, int width);

    QVBoxLayout *body() const { return m_body; }
    // Sizes the panel to its content and centres it on the stage.
    void place();

private:
    QLabel *m_heading;
    QLabel *m_text;
    QVBoxLayout *m_body;
};

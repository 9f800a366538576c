#pragma once

#include <QWidget>

// The still pitch behind the opening position, the name entry and the permission page, darkened
// so that the panel over it reads well.
class ShellBackdrop : public QWidget
{
    Q_OBJECT
public:
    ~ShellBackdrop() override;
    explicit ShellBackdrop(QWidget *parent, qreal shade = 0.45);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_shade;
};

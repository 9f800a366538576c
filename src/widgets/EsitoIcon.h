#pragma once

#include <QWidget>

// The result of a match as a small round icon: look 1 a win (a tick on green), 2 a loss (a cross
// on red), 3 a draw (an equals sign on grey).
class EsitoIcon : public QWidget
{
    Q_OBJECT
public:
    EsitoIcon(const QString &name, QWidget *parent);

    int frame() const { return m_frame; }
    void gotoFrame(int frame);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_frame = 3;
};

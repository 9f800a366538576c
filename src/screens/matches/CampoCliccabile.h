#pragma once

#include <QLabel>

// A text field that the coach taps instead of typing into: the match header's dates, which open
// the date picker.
class CampoCliccabile : public QLabel
{
    Q_OBJECT
public:
    explicit CampoCliccabile(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

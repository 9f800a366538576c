#pragma once

#include <QWidget>

// A sheet that covers the whole stage and is transparent where it holds no control: clicks that
// land outside its visible children fall through to whatever lies beneath it (the screens beneath
// an inner screen, the screens beneath the popups). Made opaque, it owns its whole rectangle again
// (the lowest screen of a position, which paints the backdrop).
class StageLayer : public QWidget
{
    Q_OBJECT
public:
    explicit StageLayer(QWidget *parent);

    void setPassThrough(bool passThrough);
    bool isPassThrough() const { return m_passThrough; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateShape();

    bool m_passThrough = true;
};

#pragma once

#include <QWidget>

// The intro's pictures: one for each of the 45 positions of `animazione`. The pitch lines spread
// from the centre spot, a ball rolls in to the spot and the name rises above it; the last picture
// is the whole of it, still.
class IntroPicture : public QWidget
{
    Q_OBJECT
public:
    ~IntroPicture() override;
    static constexpr int FRAMES = 45;

    explicit IntroPicture(QWidget *parent);

    void setFrame(int frame);
    int frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_frame = 1;
};

#pragma once

#include <QImage>
#include <QWidget>

// The photo frame of a shirt on the perspective formation page: the player's photo stretched to
// the frame, or the silhouette while it has none.
class foto_gioc_3D_260 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 44;
    static constexpr int HEIGHT = 58;

    explicit foto_gioc_3D_260(QWidget *parent);

    // A null picture changes nothing: the frame keeps what it shows.
    void addFoto(const QImage &picture);
    // Back to the frame as drawn.
    void clear();
    QImage foto() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

#pragma once

#include <QImage>
#include <QWidget>

// The galleries' full-screen view: a white cover over the whole stage with one picture on it, fitted
// inside the stage with its proportions kept and placed as the gallery wants it (centred both ways,
// or centred across and at the top). A tap anywhere takes the cover away.
class FullscreenCover : public QWidget
{
    Q_OBJECT
public:
    FullscreenCover(const QImage &picture, Qt::Alignment alignment, QWidget *parent);

    QSize pictureSize() const { return m_picture.size(); }
    QPoint picturePos() const;

    // A picture of the size fitted inside the box with its proportions kept: relatively taller than the
    // box, as high as the box; otherwise as wide.
    static QSize fitInside(QSize picture, QSize box);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
    Qt::Alignment m_alignment;
};

#pragma once

#include <QAbstractButton>
#include <QImage>

// A tappable picture frame of fixed size: it shows its picture stretched to its own size, whatever
// the picture's proportions, and an empty frame invites the coach to add one (a face, a team or a
// badge drawn faintly, with a plus). A null picture empties it. Frames of the report pages, whose
// pictures are saved, show the empty figure without the plus: there a tap adds no picture.
class PictureFrame : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Placeholder
    {
        Face,
        Team,
        Badge
    };

    PictureFrame(Placeholder placeholder, const QSize &size, QWidget *parent);

    // Removes the picture shown, if any, and shows the given one.
    void showPicture(const QImage &picture);
    QImage picture() const { return m_picture; }
    bool isEmpty() const { return m_picture.isNull(); }
    // Whether an empty frame shows the plus; on by default.
    void setAddSign(bool shown);
    bool addSign() const { return m_addSign; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintEmpty(QPainter &p, const QRectF &box);

    Placeholder m_placeholder;
    QImage m_picture;
    bool m_addSign = true;
};

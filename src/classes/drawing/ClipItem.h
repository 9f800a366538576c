#pragma once

#include <QGraphicsObject>
#include <QPicture>
#include <QVector>

#include <functional>

// A piece of a drawing board with numbered faces (face 1, 2, ...): a toolbar button that shows its
// state, a background with its looks, a token in its styles. Each face is a picture drawn once by
// the board's art code, with the bounds it claims; the piece shows one face at a time and takes the
// pointer over the whole of that face's bounds, so a tap on any part of it is a tap on the piece.
// Its name (objectName) is the name the board's tools know it by.
class ClipItem : public QGraphicsObject
{
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter &)>;

    explicit ClipItem(const QString &name, QGraphicsItem *parent = nullptr);

    // Adds a face and returns its number; the first face added is shown.
    int addFace(const QRectF &bounds, const Painter &paint);
    int addFace(const QRectF &bounds, const QPicture &picture);

    int faceCount() const { return int(m_faces.size()); }
    int face() const { return m_face; }
    // A number outside 1..faceCount() leaves the face as it is.
    void setFace(int face);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void faceChanged(int face);

private:
    struct Face
    {
        QRectF bounds;
        QPicture picture;
    };

    QVector<Face> m_faces;
    int m_face = 0;
};

#pragma once

#include <QGraphicsEffect>
#include <QImage>

// The glow around a board piece while it is being moved: a dark halo (0x111111 at half opacity)
// that follows the piece's outline, blurred 12 by 12 in one pass, its strength 120 making the halo
// solid up to its soft rim. The halo is made once for the piece's look and redrawn as it moves.
class MoveGlow : public QGraphicsEffect
{
    Q_OBJECT
public:
    static constexpr QRgb COLOR = 0x111111;
    static constexpr qreal ALPHA = 0.5;
    static constexpr int BLUR = 12;
    static constexpr int STRENGTH = 120;
    static constexpr int QUALITY = 1;

    explicit MoveGlow(QObject *parent = nullptr);

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;
    void sourceChanged(ChangeFlags flags) override;

private:
    QImage m_halo;
    QPoint m_offset;
};

#pragma once

#include <QGraphicsItem>
#include <QLineF>
#include <QVector>

class DrawingLayer;

// A dashed path of straight segments, laid out in an on/off pattern of lengths: even entries are
// dashes, odd entries gaps. The pattern position carries from one segment to the next, so a path
// keeps one rhythm across its corners; moveTo starts it afresh. It can also draw plain segments and
// fill an outline, for the solid head of a dashed arrow. Two layers hold the drawing: `fill`, the
// path without dashes, never styled; `stroke` above it, with the dashes, the plain segments and the
// fills, in flat-ended lines whose width does not follow the element's scale.
class DashedLine : public QGraphicsItem
{
public:
    // Where the pattern stands between two segments.
    struct PatternState
    {
        // The entry that the next segment begins with.
        int startIndex = 0;
        // What is left of that entry; 0 for all of it.
        double remainingDist = 0;
        // The entry worked on last, -1 for none yet.
        int curIndex = -1;
    };
    struct Layout
    {
        // The dashes, each from the pen's side towards the end point.
        QVector<QLineF> dashes;
        PatternState state;
    };

    static const QVector<double> &defaultPattern();
    // Lays the pattern along the segment from pen to end: the dashes drawn and where the pattern stands
    // afterwards. A zero-length segment lays nothing and leaves the state as it was.
    static Layout layOut(const QPointF &pen, const QPointF &end, const PatternState &state,
                         const QVector<double> &pattern);

    // An empty pattern stands for the default one; an odd one gets a gap of 5 at its end. The element
    // keeps a copy of its own.
    explicit DashedLine(double width = 0, quint32 colour = 0, const QVector<double> &pattern = {},
                        QGraphicsItem *parent = nullptr);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A plain segment on the stroke layer from its drawing position; the pen and the pattern stay.
    void lineToNormal(double x, double y);
    void clear();
    void lineStyle(double width = 0, quint32 colour = 0, double opacity = 1);
    void beginFill(quint32 colour, double opacity = 1);
    void endFill();

    DrawingLayer *fill() const { return m_fill; }
    DrawingLayer *stroke() const { return m_stroke; }
    quint32 lineColor() const { return m_lineColor; }
    double lineWeight() const { return m_lineWeight; }
    double lineAlpha() const { return m_lineAlpha; }
    double curX() const { return m_curX; }
    double curY() const { return m_curY; }
    double remainingDist() const { return m_state.remainingDist; }
    int curIndex() const { return m_state.curIndex; }
    int startIndex() const { return m_state.startIndex; }
    const QVector<double> &lengthsArray() const { return m_lengths; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void applyStyle();

    quint32 m_lineColor = 0;
    double m_lineWeight = 0;
    double m_lineAlpha = 1;
    double m_curX = 0;
    double m_curY = 0;
    PatternState m_state;
    QVector<double> m_lengths;
    DrawingLayer *m_fill;
    DrawingLayer *m_stroke;
};

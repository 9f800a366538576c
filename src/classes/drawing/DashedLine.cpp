/*
 * Turns moveTo and lineTo calls into dashes on the stroke layer and an undashed copy of the path
 * on the fill layer. layOut works out the dashes of one segment without touching the item; lineTo
 * then draws them and stores the returned pattern state, which the next segment starts from. The
 * item paints nothing itself, as its two child layers do that.
 */
#include "DashedLine.h"

#include "DrawingLayer.h"

#include <QColor>
#include <QPen>

namespace {
constexpr double OddPatternGap = 5;

QColor colourOf(quint32 rgb, double opacity)
{
    // Only the low 24 bits count as colour; the opacity comes apart from them and is held to 0..1.
    QColor c = QColor::fromRgb(QRgb(rgb & 0xFFFFFF));
    c.setAlphaF(float(qBound(0.0, opacity, 1.0)));
    return c;
}
} // namespace

const QVector<double> &DashedLine::defaultPattern()
{
    static const QVector<double> pattern{5, 5};
    return pattern;
}

DashedLine::Layout DashedLine::layOut(const QPointF &pen, const QPointF &end, const PatternState &state,
                                      const QVector<double> &pattern)
{
    Layout out;
    out.state = state;
    const double length = QLineF(pen, end).length();
    if (length == 0 || pattern.isEmpty())
        return out;
    const QPointF step = (end - pen) / length;
    auto along = [&](double d) { return d == 0 ? pen : pen + step * d; };
    const int count = int(pattern.size());
    int index = state.startIndex % count;
    double piece = state.remainingDist > 0 ? state.remainingDist : pattern[index];
    double at = 0;
    // With the pattern {5, 5}, a segment of 12 from a fresh state gives dashes at 0 to 5 and 10 to
    // 12. The state then holds entry 0 with 3 left, so the next segment opens with a dash of 3.
    for (;;) {
        const bool dash = index % 2 == 0;
        if (at + piece >= length) {
            // The piece reaches the end point: cut there, and what is left of it opens the next segment.
            if (dash)
                out.dashes.append(QLineF(along(at), end));
            out.state.curIndex = index;
            if (at + piece > length) {
                out.state.startIndex = index;
                out.state.remainingDist = at + piece - length;
            } else {
                // The piece ended exactly on the end point, so the next segment opens with the
                // whole of the following entry.
                out.state.startIndex = (index + 1) % count;
                out.state.remainingDist = 0;
            }
            return out;
        }
        if (dash)
            out.dashes.append(QLineF(along(at), along(at + piece)));
        at += piece;
        index = (index + 1) % count;
        piece = pattern[index];
    }
}

DashedLine::DashedLine(double width, quint32 colour, const QVector<double> &pattern, QGraphicsItem *parent)
    : QGraphicsItem(parent), m_lineColor(colour), m_lineWeight(width),
      m_lengths(pattern.isEmpty() ? defaultPattern() : pattern)
{
    // layOut tells dash from gap by the parity of the index. Without the added gap, {4, 2, 3}
    // would run its last dash straight into its first.
    if (m_lengths.size() % 2 != 0)
        m_lengths.append(OddPatternGap);
    setFlag(ItemHasNoContents);
    m_fill = new DrawingLayer(this);
    m_stroke = new DrawingLayer(this);
    applyStyle();
}

void DashedLine::applyStyle()
{
    QPen pen(colourOf(m_lineColor, m_lineAlpha), m_lineWeight, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    m_stroke->lineStyle(pen);
}

void DashedLine::lineStyle(double width, quint32 colour, double opacity)
{
    m_lineWeight = width;
    m_lineColor = colour;
    m_lineAlpha = opacity;
    applyStyle();
}

void DashedLine::moveTo(double x, double y)
{
    m_fill->moveTo(QPointF(x, y));
    m_stroke->moveTo(QPointF(x, y));
    m_curX = x;
    m_curY = y;
    // Only the two fields that choose the next piece are reset; curIndex still tells the entry
    // worked on last.
    m_state.startIndex = 0;
    m_state.remainingDist = 0;
}

void DashedLine::lineTo(double x, double y)
{
    if (x == m_curX && y == m_curY)
        return;
    const QPointF pen(m_curX, m_curY);
    const QPointF end(x, y);
    const Layout layout = layOut(pen, end, m_state, m_lengths);
    for (const QLineF &dash : layout.dashes) {
        // A dash that goes on from the pen continues the line there, bending at a corner.
        if (dash.p1() != m_stroke->position())
            m_stroke->moveTo(dash.p1());
        m_stroke->lineTo(dash.p2());
    }
    // A gap skipped up to the end leaves the drawing position there.
    if (m_stroke->position() != end)
        m_stroke->moveTo(end);
    m_fill->lineTo(end);
    m_curX = x;
    m_curY = y;
    m_state = layout.state;
}

void DashedLine::lineToNormal(double x, double y)
{
    m_stroke->lineTo(QPointF(x, y));
}

void DashedLine::clear()
{
    m_fill->clear();
    m_stroke->clear();
    // Clearing a layer drops its pen, so the style is given back before anything more is drawn.
    applyStyle();
    moveTo(0, 0);
}

void DashedLine::beginFill(quint32 colour, double opacity)
{
    m_stroke->beginFill(colourOf(colour, opacity));
}

void DashedLine::endFill()
{
    m_stroke->endFill();
}

QRectF DashedLine::boundingRect() const
{
    return QRectF();
}

void DashedLine::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}

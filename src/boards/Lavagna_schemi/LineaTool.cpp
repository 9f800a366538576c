/*
 * Turns a press, a drag and a release into a line of the work area, in that area's own
 * coordinates. start() stores the anchor in the board's shape_cx and shape_cy and makes an empty
 * visible item, which line_refresh() then clears and redraws from the points that pathFor() works
 * out. pathFor() also leaves the end point in endx and endy, and stop() judges the length by it. A
 * line that is too short is deleted, and a longer one is hung in a holder and pushed as one
 * insert.
 */
#include "LineaTool.h"

#include "Popup_lavagna.h"
#include "SchemiPieces.h"
#include "drawing/ClipItem.h"
#include "drawing/DashedLine.h"
#include "drawing/DrawingLayer.h"
#include "drawing/StrokeItem.h"

#include <QLineF>
#include <QPen>

#include <cmath>

namespace {
// The dashed types' pattern: 8-point dashes, 6-point gaps.
const QVector<double> &boardPattern()
{
    static const QVector<double> pattern{8, 6};
    return pattern;
}

bool dashed(int type)
{
    return type == LineaTool::Dashed || type == LineaTool::DashedArrow;
}

bool arrowed(int type)
{
    return type == LineaTool::SolidArrow || type == LineaTool::DashedArrow || type == LineaTool::WavyArrow;
}
} // namespace

LineaTool::Geometry LineaTool::geometry(const QPointF &anchor, const QPointF &pointer, const QSizeF &area, bool steps45)
{
    Geometry g;
    // In an area of 1000 by 700 a pointer at (1200, 698.4) gives the end (1000, 694).
    g.end = QPoint(int(qBound(0.0, pointer.x(), area.width())),
                   int(qBound(0.0, pointer.y(), area.height() - BOTTOM_MARGIN)));
    // The end is in whole numbers, so an anchor with a fraction never equals it: such a line is
    // not flat even when its length is cut to 0.
    if (g.end.x() == anchor.x() && g.end.y() == anchor.y())
        return g;
    g.flat = false;
    // The direction from the anchor to the end point itself, so that a line never points away from it.
    g.theta = std::atan2(g.end.y() - anchor.y(), g.end.x() - anchor.x());
    if (steps45)
        g.theta = snap45(g.theta);
    // Measured to the end point itself, also when the direction was snapped; endAt() then lays
    // this length along the snapped direction.
    g.length = int(QLineF(anchor, QPointF(g.end)).length());
    return g;
}

double LineaTool::snap45(double theta)
{
    const double step = M_PI / 4;
    // 30 degrees gives floor(0.67 + 0.5) = 1 step, so 45 degrees; 20 degrees gives floor(0.44 +
    // 0.5) = 0.
    return std::floor(theta / step + 0.5) * step;
}

QPoint LineaTool::endAt(const QPointF &anchor, double theta, int length)
{
    // From (100, 100) at 45 degrees a length of 50 adds 35.36 each way, giving (135, 135).
    return QPoint(int(anchor.x() + length * std::cos(theta)), int(anchor.y() + length * std::sin(theta)));
}

LineaTool::Wave LineaTool::wave(const QPointF &anchor, double theta, int length, const QSizeF &area)
{
    Wave w;
    const QPointF along(std::cos(theta), std::sin(theta));
    // The direction turned by a quarter: a line to the right, (1, 0), swings along (0, 1), which
    // is down on the screen.
    const QPointF across(-along.y(), along.x());
    QPointF point = anchor;
    for (int d = 0; d <= length; ++d) {
        // The sine takes radians. 25 is about 0.13 short of four full turns, so neighbouring
        // points differ by that little and the wave repeats about every 47 steps.
        double offset = WAVE_AMPLITUDE * std::sin(WAVE_STEP * d);
        // The swing dies down towards the end: the factor is 1 at 52 steps before it and exp(-52 /
        // 29), about 0.17, at the end itself.
        if (d >= length - WAVE_FADE)
            offset *= std::exp(-(d - length + WAVE_FADE) / WAVE_FADE_DIVISOR);
        point = anchor + along * d + across * offset;
        // Leaving before the point is stored keeps the drawn points inside the area, while the end
        // below is taken from the point that crossed the edge.
        if (point.x() < 0 || point.x() > area.width() || point.y() < 0 || point.y() > area.height())
            break;
        w.points << point;
    }
    w.end = QPoint(int(point.x()), int(point.y()));
    return w;
}

QPolygon LineaTool::arrowhead(const QPointF &anchor, const QPoint &end)
{
    const int ax = int(end.x() - anchor.x());
    const int ay = int(end.y() - anchor.y());
    const int n = int(std::hypot(ax, ay));
    // Guards the divisions by n below.
    if (n == 0)
        return {};
    const int ex = end.x();
    const int ey = end.y();
    // The middle of the head's base, arrow_size back from the tip along the shaft. The barbs stand
    // at right angles to the shaft on either side of it, and a larger arrow_ratio brings them
    // closer together.
    const int bx = int(ex - Popup_lavagna::arrow_size * ax / n);
    const int by = int(ey - Popup_lavagna::arrow_size * ay / n);
    const double r = Popup_lavagna::arrow_ratio;
    const QPoint barb(int(bx + (ey - by) / r), int(by + (bx - ex) / r));
    const QPoint otherBarb(int(bx - (ey - by) / r), int(by - (bx - ex) / r));
    const double f1 = Popup_lavagna::arrow_fullness1;
    const double f2 = Popup_lavagna::arrow_fullness2;
    const QPoint notch(int((f1 * bx + ex) / f2), int((f1 * by + ey) / f2));
    // The tip is repeated to close the outline, which gives the five points that drawArrowhead()
    // expects.
    return QPolygon{{end, barb, notch, otherBarb, end}};
}

LineaTool::LineaTool(Popup_lavagna &board) : m_board(board) {}

QSizeF LineaTool::areaSize() const
{
    return QSizeF(SchemiPieces::BOARD_W, SchemiPieces::BOARD_H);
}

QGraphicsItem *LineaTool::visibleLine() const
{
    if (dashedLine)
        return dashedLine;
    return normalLine;
}

void LineaTool::start(const QPointF &at)
{
    const int chosen = m_board.linea_selected;
    // A choice outside 1 to 5 draws as solid. The type is fixed here for the whole stroke, and it
    // decides which one of the two items is made.
    m_type = chosen >= Solid && chosen <= WavyArrow ? chosen : Solid;
    normalLine = nullptr;
    dashedLine = nullptr;
    if (dashed(m_type))
        dashedLine =
            new DashedLine(m_board.line_size(), quint32(m_board.line_color()), boardPattern(), m_board.area_lavoro);
    else
        normalLine = new DrawingLayer(m_board.area_lavoro);
    m_board.shape_cx = at.x();
    m_board.shape_cy = at.y();
    // With the end on the press point, a release without a move measures next to nothing and
    // stop() drops the line.
    endx = int(at.x());
    endy = int(at.y());
    m_board.started_drag = true;
}

QPolygonF LineaTool::pathFor(const QPointF &pointer)
{
    const QPointF anchor(m_board.shape_cx, m_board.shape_cy);
    const Geometry g = geometry(anchor, pointer, areaSize(), m_board.linea_orient == Popup_lavagna::ORIENT_45);
    QPolygonF path;
    QPoint end = g.end;
    if (g.flat) {
        // Back on the anchor: nothing to draw, and the end stays there.
    } else if (m_type == WavyArrow) {
        const Wave w = wave(anchor, g.theta, g.length, areaSize());
        path = w.points;
        // The wave can stop early at the area's edge, so its own end replaces the one from
        // geometry().
        end = w.end;
    } else {
        if (m_board.linea_orient == Popup_lavagna::ORIENT_45)
            end = endAt(anchor, g.theta, g.length);
        path << anchor << QPointF(end);
    }
    endx = end.x();
    endy = end.y();
    return path;
}

StrokeItem *LineaTool::line_refresh(const QPointF &pointer, bool hitPath)
{
    const QPolygonF path = pathFor(pointer);
    if (hitPath) {
        // Without two points there is no band to hit, and stop() treats the missing holder as a
        // line to delete.
        if (path.size() < 2)
            return nullptr;
        auto *holder =
            new StrokeItem(path.first(), Popup_lavagna::BACK_THICKNESS, Popup_lavagna::BACK_THICKNESS, Qt::white);
        holder->setLineOpacity(Popup_lavagna::BACK_ALPHA);
        for (qsizetype i = 1; i < path.size(); ++i)
            holder->lineTo(path[i]);
        holder->finish();
        // The band is never painted: a cached picture of it would only cost memory and blits.
        holder->setCacheMode(QGraphicsItem::NoCache);
        return holder;
    }
    const double width = m_board.line_size();
    const auto colour = quint32(m_board.line_color());
    if (dashedLine) {
        // Cleared before the path is tested, so that a pointer back on the anchor wipes the line
        // drawn for the move before.
        dashedLine->clear();
        if (path.isEmpty())
            return nullptr;
        dashedLine->lineStyle(width, colour);
        dashedLine->moveTo(path.first().x(), path.first().y());
        dashedLine->lineTo(endx, endy);
        return nullptr;
    }
    if (!normalLine)
        return nullptr;
    normalLine->clear();
    if (path.isEmpty())
        return nullptr;
    // fromRgb() ignores the alpha byte, so 0xFFFFFF comes out as opaque white.
    normalLine->lineStyle(QPen(QColor::fromRgb(QRgb(colour)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    normalLine->moveTo(path.first());
    for (qsizetype i = 1; i < path.size(); ++i)
        normalLine->lineTo(path[i]);
    return nullptr;
}

void LineaTool::stop(const QPointF &pointer)
{
    // Releases also arrive when no line was begun, and they must change nothing.
    if (!m_board.started_drag)
        return;
    m_board.started_drag = false;
    QGraphicsItem *line = visibleLine();
    if (!line)
        return;
    const QPointF anchor(m_board.shape_cx, m_board.shape_cy);
    const int length = int(QLineF(anchor, QPointF(endx, endy)).length());
    // The length is cut to a whole number first, so 15.9 counts as 15 and the line is dropped.
    StrokeItem *holder = length < MIN_LENGTH ? nullptr : line_refresh(pointer, true);
    if (!holder) {
        delete line;
        normalLine = nullptr;
        dashedLine = nullptr;
        return;
    }
    holder->setParentItem(m_board.area_lavoro);
    // As a child of the holder the line moves, hides and is deleted with it.
    line->setParentItem(holder);
    // The holder answers for every part of the line.
    line->setAcceptedMouseButtons(Qt::NoButton);
    // Accepted buttons are not inherited from a parent item, so the direct children are set one by
    // one.
    for (QGraphicsItem *part : line->childItems())
        part->setAcceptedMouseButtons(Qt::NoButton);
    // Drawn while normalLine and dashedLine still say which item carries the shaft.
    if (arrowed(m_type))
        drawArrowhead(arrowhead(anchor, QPoint(endx, endy)));
    m_board.pushInsert(holder);
    backline = holder;
    normalLine = nullptr;
    dashedLine = nullptr;
}

void LineaTool::drawArrowhead(const QPolygon &head)
{
    // An empty outline, from an end on the anchor, draws nothing.
    if (head.size() != 5)
        return;
    const double width = m_board.line_size();
    const auto colour = quint32(m_board.line_color());
    if (dashedLine) {
        // Solid and filled although the shaft is dashed.
        dashedLine->beginFill(colour);
        dashedLine->lineStyle(width, colour);
        dashedLine->moveTo(head[0].x(), head[0].y());
        for (int i = 1; i < 5; ++i)
            dashedLine->lineToNormal(head[i].x(), head[i].y());
        dashedLine->endFill();
        return;
    }
    const QColor c = QColor::fromRgb(QRgb(colour));
    normalLine->beginFill(c);
    normalLine->lineStyle(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    normalLine->moveTo(QPointF(head[0]));
    for (int i = 1; i < 5; ++i)
        normalLine->lineTo(QPointF(head[i]));
    normalLine->endFill();
}

#pragma once

#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <QSizeF>

class DashedLine;
class DrawingLayer;
class Popup_lavagna;
class QGraphicsItem;
class StrokeItem;

// The line tool of the exercise board: a straight, dashed or wavy line from the press point to the
// pointer, with or without an arrowhead, optionally held to steps of 45 degrees. The line follows the
// pointer until release; a long enough one then becomes a line holder of the work area (the visible
// line inside a container whose own invisible band takes the pointer) with one insert command on the
// board's stack. The controller's press, move and release handlers call start(), line_refresh() and
// stop(); the geometry is worked out by the pure functions below.
class LineaTool
{
public:
    // Line types (linea_selected); 0, none chosen yet, draws like a solid line.
    enum Type
    {
        Solid = 1,
        Dashed = 2,
        SolidArrow = 3,
        DashedArrow = 4,
        WavyArrow = 5
    };

    static constexpr int MIN_LENGTH = 16;
    // The end point stays this far above the work area's bottom edge.
    static constexpr int BOTTOM_MARGIN = 6;
    static constexpr double WAVE_AMPLITUDE = 4;
    static constexpr double WAVE_STEP = 25;
    static constexpr double WAVE_FADE = 52;
    static constexpr double WAVE_FADE_DIVISOR = 29;

    // Where the line stands for a pointer position: its end point held inside the area (whole
    // numbers), its direction from the anchor and its length. `flat` when the end falls on the anchor:
    // no direction, nothing to draw.
    struct Geometry
    {
        QPoint end;
        double theta = 0;
        int length = 0;
        bool flat = true;
    };
    static Geometry geometry(const QPointF &anchor, const QPointF &pointer, const QSizeF &area, bool steps45);
    // The nearest multiple of 45 degrees, a half going to the larger one.
    static double snap45(double theta);
    // The end point at the given length from the anchor in the given direction, cut to whole numbers.
    static QPoint endAt(const QPointF &anchor, double theta, int length);
    // The wave's points from the anchor, up to and including the first one outside the area.
    struct Wave
    {
        QPolygonF points;
        QPoint end;
    };
    static Wave wave(const QPointF &anchor, double theta, int length, const QSizeF &area);
    // The arrowhead's outline tip, barb, notch, barb, tip, in whole numbers; empty when the end lies on
    // the anchor's whole-number square.
    static QPolygon arrowhead(const QPointF &anchor, const QPoint &end);

    explicit LineaTool(Popup_lavagna &board);

    void start(const QPointF &at);
    // Redraws the visible line for the pointer; with hitPath, leaves it and returns a new holder carrying
    // the line's hit band instead (none when the line has no length).
    StrokeItem *line_refresh(const QPointF &pointer, bool hitPath = false);
    void stop(const QPointF &pointer);

    // The line being drawn: a drawing layer for solid and wavy lines, a DashedLine for dashed ones.
    DrawingLayer *normalLine = nullptr;
    DashedLine *dashedLine = nullptr;
    int endx = 0;
    int endy = 0;
    // The holder made by the last release.
    StrokeItem *backline = nullptr;

private:
    QGraphicsItem *visibleLine() const;
    QSizeF areaSize() const;
    // The points of the line for the pointer, from the anchor to its end, or none for a flat line.
    QPolygonF pathFor(const QPointF &pointer);
    void drawArrowhead(const QPolygon &head);

    Popup_lavagna &m_board;
    int m_type = Solid;
};

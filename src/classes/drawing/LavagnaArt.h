#pragma once

#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// The art of the exercise board, drawn by code into whatever rectangle the caller gives: the
// backgrounds, the chalk and exercise overlays, the training equipment, the coloured objects, the
// line and stroke types and the shapes. The board draws its areas, toolbar and panels with it, and
// the board option choosers draw their pitches and figures with it too. Every function fits its
// drawing into the rectangle, so the same art serves a full board and a small tile.
class LavagnaArt
{
public:
    LavagnaArt() = delete;

    static constexpr int BACKGROUNDS = 11; // drawn backgrounds; face 12 is the picture entry
    static constexpr int OVERLAYS = 15;    // chalk and exercise overlays, face 1 empty
    static constexpr int OBJECTS = 15;
    static constexpr int COLOUR_KINDS = 5;
    static constexpr int COLOURS = 5;
    static constexpr int LINE_TYPES = 5;
    static constexpr int STROKE_TYPES = 4;

    // Backgrounds 1 to 11 and the picture entry 12.
    static void background(QPainter &p, int face, const QRectF &r);
    // Chalk markings over the pitch, 1 to 15 (1 draws nothing).
    static void chalk(QPainter &p, int face, const QRectF &r);
    // Exercise layouts of cones, poles and goals, 1 to 15 (1 draws nothing).
    static void exercise(QPainter &p, int face, const QRectF &r);
    // Training equipment 1 to 15, centred in the rectangle.
    static void object(QPainter &p, int n, const QRectF &r);
    // The coloured kinds 1 to 5 (jersey, two player figures, button marker, cone) in colour 1 to 5.
    static void colorObject(QPainter &p, int kind, int colour, const QRectF &r);
    static QColor colorObjectColour(int colour);
    // Line types 1 to 5 and freehand stroke types 1 to 4 as a sample across the rectangle.
    static void lineType(QPainter &p, int type, const QColor &colour, const QRectF &r);
    static void strokeType(QPainter &p, int type, const QColor &colour, const QRectF &r);
    // One of the ten shapes by name, an outline inside the rectangle.
    static void shape(QPainter &p, const QString &name, const QColor &colour, const QRectF &r, double width = 3);
    // The ten shape names in the shapes panel's order.
    static const QStringList &shapeNames();
    // A regular polygon of n sides with its first corner at the top.
    static QPolygonF regularPolygon(const QPointF &centre, double radius, int sides);
};

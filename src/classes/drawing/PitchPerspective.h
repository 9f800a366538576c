#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

class QPainter;

// The pitch seen in perspective from behind the own goal, on a canvas of 856 x 490: the own goal
// line at the bottom, the far goal line at the top, the top touchline of the flat pitch on the left.
// Horizontal distances from the centre line shrink linearly to half at the far end. The perspective
// formation page draws it and places its shirts with it.
class PitchPerspective
{
public:
    PitchPerspective() = delete;

    static constexpr int WIDTH = 856;
    static constexpr int HEIGHT = 490;
    static constexpr qreal CENTRE = 428;

    // A point of the canvas seen flat (u across, v down) as the perspective shows it.
    static QPointF project(QPointF flat);

    // The places of the shirts on the canvas for stored positions of a formation (fractions of the
    // flat pitch's width and height, own goal on the left): the formation is turned, stretched to
    // fill the canvas and seen in perspective. Along an axis where every position is the same, the
    // shirts stand on the canvas's middle line.
    static QList<QPointF> place(const QList<QPointF> &stored);

    // The pitch on the canvas of the painter (origin at the canvas's top left): the full pitch, or the
    // small pitch of five a side.
    static void draw(QPainter &p, bool small);
};

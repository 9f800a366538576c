#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// The art of the start-up screens, drawn in stage coordinates: a pitch seen from above, a ball,
// the application's name. Everything is vector drawing, so it stays sharp at any window size.
class ShellArt
{
public:
    ShellArt() = delete;

    // The font family of the start-up screens, with its fallback.
    static QString fontFamily();

    // Mown grass over the whole stage.
    static void paintGrass(QPainter &p);
    // The pitch markings, revealed from the centre spot outwards up to the given radius
    // (negative: all of them).
    static void paintLines(QPainter &p, qreal revealRadius = -1);
    static void paintBall(QPainter &p, QPointF centre, qreal radius, qreal angleDegrees);
    // "Orvalda" and its line beneath, centred on the stage.
    static void paintTitle(QPainter &p, qreal opacity, qreal lift, qreal taglineOpacity);
    // Darkens the edges of the stage, and the whole of it by the given amount (0 to 1).
    static void paintShade(QPainter &p, qreal amount);

    static QPointF centreSpot();
    static QRectF pitchRect();
};

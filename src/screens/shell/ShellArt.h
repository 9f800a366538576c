#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

class QPixmap;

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
    static void paintTitle(QPainter &p);
    static void paintTagline(QPainter &p);
    // Darkens the edges of the stage, and the whole of it by the given amount (0 to 1).
    static void paintShade(QPainter &p, qreal amount);

    // The still parts drawn once for the painter's scale and kept: stroked lines and large text
    // cost more to draw than to copy, and the intro draws them at every frame.
    enum class Layer
    {
        Lines,
        Title,
        Tagline
    };
    static void drawLayer(QPainter &p, Layer layer, QPointF offset = QPointF());
    // Drops the layers' pictures (three stage-sized ones): the pictures that draw them call it when
    // they go, so that none stays in memory behind the home screen. The next draw makes them again.
    static void releaseLayers();

    static QPointF centreSpot();
    static QRectF pitchRect();
};

/*
 * Draws a football pitch, a ball, the title texts and a shade in fixed stage coordinates of 1280 x
 * 800. Grass, ball and shade are painted afresh on each call. drawLayer instead paints the lines,
 * title or tagline once into a transparent pixmap for the current scale and then copies it. The
 * pixmaps sit in one cache shared by the callers until releaseLayers empties it.
 */
#include "ShellArt.h"

#include "styles/OrvaldaStyle.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace {
constexpr qreal StageW = 1280;
constexpr qreal StageH = 800;
// A 105 x 68 m pitch, scaled to fit the stage with a margin.
constexpr qreal MetresLong = 105;
constexpr qreal MetresWide = 68;
// The 68 m width takes 700 px, about 10.29 px to the metre; 105 m then takes about 1081 px, which
// leaves about 100 px at each side and 50 px above and below.
constexpr qreal Scale = 700.0 / MetresWide;

qreal m(qreal metres)
{
    return metres * Scale;
}

QPainterPath pentagon(QPointF centre, qreal radius, qreal angleDegrees)
{
    QPainterPath path;
    for (int i = 0; i < 5; ++i) {
        // y grows downwards, so the -90 puts the first corner straight up at angle 0; the others
        // follow 72 degrees apart, clockwise on screen.
        const qreal a = qDegreesToRadians(angleDegrees + i * 72.0 - 90.0);
        const QPointF v(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
        if (i == 0)
            path.moveTo(v);
        else
            path.lineTo(v);
    }
    path.closeSubpath();
    return path;
}
} // namespace

QString ShellArt::fontFamily()
{
    return OrvaldaStyle::sansFamily();
}

QRectF ShellArt::pitchRect()
{
    const qreal w = m(MetresLong);
    const qreal h = m(MetresWide);
    return QRectF((StageW - w) / 2, (StageH - h) / 2, w, h);
}

QPointF ShellArt::centreSpot()
{
    return pitchRect().center();
}

void ShellArt::paintGrass(QPainter &p)
{
    p.fillRect(QRectF(0, 0, StageW, StageH), QColor(0x2f, 0x7d, 0x3c));
    const QRectF pitch = pitchRect();
    const int stripes = 14;
    const qreal stripe = pitch.width() / stripes;
    // The mown stripes run on past the touchlines to the edge of the stage.
    for (int i = -2; i < stripes + 2; ++i) {
        // Odd stripes get the lighter green and even ones keep the base. Testing for 0 also works
        // left of the pitch, where -1 % 2 is -1. With stripes of about 77 px, i = -1 starts near x
        // = 22 and i = 15 near x = 1258.
        if (i % 2 == 0)
            continue;
        p.fillRect(QRectF(pitch.left() + i * stripe, 0, stripe, StageH), QColor(0x36, 0x8b, 0x44));
    }
    QLinearGradient light(0, 0, 0, StageH);
    light.setColorAt(0, QColor(255, 255, 255, 28));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(QRectF(0, 0, StageW, StageH), light);
}

// A negative radius draws the lines in full; otherwise a circle round the centre clips them. The
// restore at the end gives the caller back its pen, brush and clip.
void ShellArt::paintLines(QPainter &p, qreal revealRadius)
{
    const QRectF pitch = pitchRect();
    const QPointF c = pitch.center();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (revealRadius >= 0) {
        QPainterPath reveal;
        reveal.addEllipse(c, revealRadius, revealRadius);
        p.setClipPath(reveal);
    }
    QPen pen(QColor(255, 255, 255, 225), 4);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(pitch);
    p.drawLine(QPointF(c.x(), pitch.top()), QPointF(c.x(), pitch.bottom()));
    p.drawEllipse(c, m(9.15), m(9.15));
    for (int side = 0; side < 2; ++side) {
        const qreal edge = side == 0 ? pitch.left() : pitch.right();
        // Depths are multiplied by dir, so they run into the pitch from either end. On the right
        // the width comes out negative, which normalized turns into an ordinary rectangle.
        const qreal dir = side == 0 ? 1 : -1;
        const QRectF area(QPointF(edge, c.y() - m(20.15)), QSizeF(dir * m(16.5), m(40.3)));
        const QRectF goalArea(QPointF(edge, c.y() - m(9.15)), QSizeF(dir * m(5.5), m(18.3)));
        p.drawRect(area.normalized());
        p.drawRect(goalArea.normalized());
        const QPointF spot(edge + dir * m(11), c.y());
        // The arc outside the area: the part of the 9.15 m circle round the spot beyond 16.5 m.
        const qreal half = qRadiansToDegrees(std::acos(5.5 / 9.15));
        const QRectF arc(spot.x() - m(9.15), spot.y() - m(9.15), m(18.3), m(18.3));
        // drawArc counts sixteenths of a degree, anticlockwise from three o'clock. acos(5.5 /
        // 9.15) is about 53 degrees, so the left arc runs from -53 to 53 and the right one from
        // 127 to 233, both bulging towards midfield.
        p.drawArc(arc, int((side == 0 ? -half : 180 - half) * 16), int(2 * half * 16));
        p.setBrush(pen.color());
        p.drawEllipse(spot, 4, 4);
        p.setBrush(Qt::NoBrush);
        // The goal, just outside the line.
        p.drawRect(QRectF(QPointF(edge, c.y() - m(3.66)), QSizeF(-dir * m(1.6), m(7.32))).normalized());
    }
    p.setBrush(pen.color());
    p.drawEllipse(c, 5, 5);
    p.restore();
}

void ShellArt::paintBall(QPainter &p, QPointF centre, qreal r, qreal angleDegrees)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shadow(centre + QPointF(r * 0.35, r * 0.85), r * 1.1);
    shadow.setColorAt(0, QColor(0, 0, 0, 110));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(centre + QPointF(r * 0.35, r * 0.85), r * 1.1, r * 0.45);

    QPainterPath ball;
    ball.addEllipse(centre, r, r);
    p.setClipPath(ball);
    QRadialGradient body(centre - QPointF(r * 0.35, r * 0.4), r * 1.6);
    body.setColorAt(0, Qt::white);
    body.setColorAt(0.6, QColor(0xe8, 0xe8, 0xe8));
    body.setColorAt(1, QColor(0x9a, 0x9a, 0x9a));
    p.setBrush(body);
    p.drawEllipse(centre, r, r);

    const QColor patch(0x1c, 0x1c, 0x1c);
    p.setBrush(patch);
    p.drawPath(pentagon(centre, r * 0.36, angleDegrees));
    QPen seam(QColor(0x2a, 0x2a, 0x2a), qMax<qreal>(1.5, r * 0.05));
    for (int i = 0; i < 5; ++i) {
        const qreal a = qDegreesToRadians(angleDegrees + i * 72.0 - 90.0);
        const QPointF dir(std::cos(a), std::sin(a));
        p.setPen(seam);
        p.drawLine(centre + dir * r * 0.36, centre + dir * r * 0.72);
        p.setPen(Qt::NoPen);
        // Centred just beyond the rim and turned by 180 degrees, each outer patch points a corner
        // at the middle, at 1.02 - 0.36 = 0.66 of the radius. That covers the end of the seam at
        // 0.72, and the clip cuts off what passes the rim.
        p.drawPath(pentagon(centre + dir * r * 1.02, r * 0.36, angleDegrees + i * 72.0 + 180.0));
    }
    // Half of the outline's width lies outside the circle, so the clip has to go first.
    p.setClipping(false);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
    p.restore();
}

void ShellArt::paintTitle(QPainter &p)
{
    p.save();
    QFont title(fontFamily());
    title.setPixelSize(132);
    title.setBold(true);
    title.setLetterSpacing(QFont::PercentageSpacing, 104);
    p.setFont(title);
    const QRectF titleBox(0, 150, StageW, 160);
    p.setPen(QColor(0, 0, 0, 115));
    p.drawText(titleBox.translated(4, 5), Qt::AlignCenter, QStringLiteral("Orvalda"));
    p.setPen(Qt::white);
    p.drawText(titleBox, Qt::AlignCenter, QStringLiteral("Orvalda"));
    p.restore();
}

void ShellArt::paintTagline(QPainter &p)
{
    p.save();
    QFont tagline(fontFamily());
    tagline.setPixelSize(30);
    p.setFont(tagline);
    const QString text = QStringLiteral("Squadra · Allenamenti · Partite · Statistiche");
    const QRectF box(0, 292, StageW, 44);
    p.setPen(QColor(0, 0, 0, 115));
    p.drawText(box.translated(2, 3), Qt::AlignCenter, text);
    p.setPen(QColor(0xf2, 0xf7, 0xee));
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

namespace {
QHash<QPair<int, int>, QPixmap> &layerCache()
{
    // A function static lasts until the program exits, later than an application object inside
    // main. Pixmaps need that object, so releaseLayers has to run while it still exists.
    static QHash<QPair<int, int>, QPixmap> cache;
    return cache;
}
} // namespace

void ShellArt::releaseLayers()
{
    layerCache().clear();
}

void ShellArt::drawLayer(QPainter &p, Layer layer, QPointF offset)
{
    // One picture per layer and device scale (the window's scaling of the stage included), so the
    // copy is pixel for pixel and stays sharp.
    const qreal scale = qMax<qreal>(0.1, p.deviceTransform().m11());
    QHash<QPair<int, int>, QPixmap> &cache = layerCache();
    const QPair<int, int> key(int(layer), qRound(scale * 1000));
    auto it = cache.find(key);
    if (it == cache.end()) {
        // Each new scale adds pictures of its own. A miss that finds more than 12 drops them all,
        // and the iterator this invalidates is set again by the insert below.
        if (cache.size() > 12)
            cache.clear();
        QPixmap pixmap(QSize(qCeil(StageW * scale), qCeil(StageH * scale)));
        // With the ratio set, the paint methods keep using stage coordinates: at scale 1.5 the
        // 1280 x 800 stage fills 1920 x 1200 pixels.
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        switch (layer) {
        case Layer::Lines:
            paintLines(painter);
            break;
        case Layer::Title:
            paintTitle(painter);
            break;
        case Layer::Tagline:
            paintTagline(painter);
            break;
        }
        painter.end();
        it = cache.insert(key, pixmap);
    }
    // The painter's opacity acts on the finished picture, so a text and its shadow fade as one.
    p.drawPixmap(offset, *it);
}

// The darkening towards the corners is painted whatever the amount; only the flat tint depends on
// it. An amount of 0.26 gives an alpha of int(66.3) = 66, and amounts over 1 count as 1.
void ShellArt::paintShade(QPainter &p, qreal amount)
{
    QRadialGradient vignette(QPointF(StageW / 2, StageH / 2), StageW * 0.72);
    vignette.setColorAt(0, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.7, QColor(0, 0, 0, 40));
    vignette.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(QRectF(0, 0, StageW, StageH), vignette);
    if (amount > 0)
        p.fillRect(QRectF(0, 0, StageW, StageH), QColor(6, 22, 14, int(255 * qBound<qreal>(0, amount, 1))));
}

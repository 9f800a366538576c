#include "PitchPerspective.h"

#include "ReportPalette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

using P = ReportPalette;

namespace {
constexpr qreal W = PitchPerspective::WIDTH;
constexpr qreal H = PitchPerspective::HEIGHT;

// A closed or open line of the flat canvas, sampled so that curves and slanted lines bend as the
// perspective bends them.
QPolygonF projected(const QList<QPointF> &flat, bool closed, int steps = 8)
{
    QPolygonF out;
    const qsizetype n = flat.size();
    const qsizetype segments = closed ? n : n - 1;
    for (qsizetype i = 0; i < segments; ++i) {
        const QPointF a = flat.at(i);
        const QPointF b = flat.at((i + 1) % n);
        for (int s = 0; s < steps; ++s)
            out << PitchPerspective::project(a + (b - a) * (qreal(s) / steps));
    }
    if (!closed && n > 0)
        out << PitchPerspective::project(flat.last());
    return out;
}

QList<QPointF> rect(const QRectF &r)
{
    return {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
}

// An arc of the ellipse of radii (ru, rv) around c, from angle a0 to a1 in degrees (0 pointing
// right, 90 up the canvas).
QList<QPointF> arc(QPointF c, qreal ru, qreal rv, qreal a0, qreal a1, int steps = 36)
{
    QList<QPointF> out;
    for (int s = 0; s <= steps; ++s) {
        const qreal a = (a0 + (a1 - a0) * s / steps) * M_PI / 180;
        out << QPointF(c.x() + ru * std::cos(a), c.y() - rv * std::sin(a));
    }
    return out;
}
} // namespace

QPointF PitchPerspective::project(QPointF flat)
{
    const qreal c = 0.5 + 0.5 * flat.y() / H;
    return QPointF(CENTRE + (flat.x() - CENTRE) * c, flat.y());
}

QList<QPointF> PitchPerspective::place(const QList<QPointF> &stored)
{
    if (stored.isEmpty())
        return {};
    const auto [xLo, xHi] =
        std::minmax_element(stored.begin(), stored.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    const auto [yLo, yHi] =
        std::minmax_element(stored.begin(), stored.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    const qreal minX = xLo->x(), maxX = xHi->x(), minY = yLo->y(), maxY = yHi->y();
    QList<QPointF> out;
    out.reserve(stored.size());
    for (const QPointF &s : stored) {
        // The last terms take the smallest fractions off as pixels: a shift of under one pixel that
        // the places have always had. A zero spread has no stretch: the middle of that axis.
        const qreal u = maxY > minY ? W * (s.y() - minY) / (maxY - minY) - minX : W / 2;
        const qreal v = maxX > minX ? H * (maxX - s.x()) / (maxX - minX) - minY : H / 2;
        out << project(QPointF(u, v));
    }
    return out;
}

void PitchPerspective::draw(QPainter &p, bool small)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Grass in bands across the pitch, narrower towards the far end.
    const int bands = small ? 8 : 10;
    for (int i = 0; i < bands; ++i) {
        const qreal top = H * i / bands, bottom = H * (i + 1) / bands + (i + 1 < bands ? 1 : 0);
        p.setBrush(i % 2 ? P::Grass : P::GrassDark);
        p.drawPolygon(projected(rect(QRectF(0, top, W, bottom - top)), true, 1));
    }

    const QRectF field(18, 14, W - 36, H - 26);
    const qreal cx = field.center().x(), cy = field.center().y();
    QPen line(QColor(255, 255, 255, 220), 3);
    line.setJoinStyle(Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(projected(rect(field), true, 1));
    p.drawPolyline(projected({QPointF(field.left(), cy), QPointF(field.right(), cy)}, false, 1));
    // Across the canvas the pitch's width, down it its length: a circle is wider than it is deep.
    const qreal depth = field.height() / field.width() * 0.9;
    const qreal rad = field.width() * (small ? 0.1 : 0.12);
    p.drawPolygon(projected(arc(QPointF(cx, cy), rad, rad * depth, 0, 360), true, 1));
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(project(QPointF(cx, cy)), 3, 3);
    p.setBrush(Qt::NoBrush);

    for (const bool near : {true, false}) {
        const qreal gy = near ? field.bottom() : field.top();
        const qreal dir = near ? -1 : 1; // into the pitch
        const qreal goalW = field.width() * (small ? 0.1 : 0.12);
        const QRectF goal(cx - goalW / 2, near ? gy : gy - 10, goalW, 10);
        p.drawPolygon(projected(rect(goal), true, 1));
        if (small) {
            // The area: a quarter circle from each post joined by a straight line.
            const qreal area = field.width() * 0.2, post = goalW / 2;
            QList<QPointF> shape = arc(QPointF(cx - post, gy), area, area * depth, 180, near ? 90 : 270, 12);
            const QList<QPointF> right =
                arc(QPointF(cx + post, gy), area, area * depth, near ? 90 : 270, near ? 0 : 360, 12);
            shape.append(right);
            p.drawPolyline(projected(shape, false, 1));
            p.setBrush(QColor(255, 255, 255, 220));
            p.drawEllipse(project(QPointF(cx, gy + dir * field.height() * 0.2)), 3, 3);
            p.setBrush(Qt::NoBrush);
            continue;
        }
        const qreal boxW = field.width() * 0.55, boxD = field.height() * 0.16;
        const qreal smallW = field.width() * 0.26, smallD = field.height() * 0.06;
        p.drawPolyline(projected({QPointF(cx - boxW / 2, gy), QPointF(cx - boxW / 2, gy + dir * boxD),
                                  QPointF(cx + boxW / 2, gy + dir * boxD), QPointF(cx + boxW / 2, gy)},
                                 false, 1));
        p.drawPolyline(projected({QPointF(cx - smallW / 2, gy), QPointF(cx - smallW / 2, gy + dir * smallD),
                                  QPointF(cx + smallW / 2, gy + dir * smallD), QPointF(cx + smallW / 2, gy)},
                                 false, 1));
        const QPointF spot(cx, gy + dir * field.height() * 0.11);
        // The arc of the box: the part of the circle round the spot that lies outside the box.
        const qreal arcR = field.width() * 0.1;
        const qreal edge =
            std::acos(std::clamp((boxD - field.height() * 0.11) / (arcR * depth), -1.0, 1.0)) * 180 / M_PI;
        if (near)
            p.drawPolyline(projected(arc(spot, arcR, arcR * depth, 90 - edge, 90 + edge, 16), false, 1));
        else
            p.drawPolyline(projected(arc(spot, arcR, arcR * depth, 270 - edge, 270 + edge, 16), false, 1));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(project(spot), 2.5, 2.5);
        p.setBrush(Qt::NoBrush);
    }
    p.restore();
}

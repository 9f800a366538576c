/*
 * Paints the intro as a function of one frame number. setFrame stores the number and asks for a
 * repaint, and paintEvent works out each part from its own stretch of frames, so nothing carries
 * over from one picture to the next and frames can be shown in any order. Painting runs from the
 * grass up to the tagline, later parts covering earlier ones.
 */
#include "IntroPicture.h"

#include "ShellArt.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
// Progress of a stretch of frames, 0 before it and 1 after it, eased out.
qreal phase(int frame, int from, int to)
{
    // Halfway, phase(10, 2, 18) has t = 0.5 and gives 1 - 0.125 = 0.875: fast at first, slow at
    // the end. The two bounds must differ, as their distance is the divisor.
    const qreal t = qBound<qreal>(0, qreal(frame - from) / qreal(to - from), 1);
    return 1 - (1 - t) * (1 - t) * (1 - t);
}
} // namespace

IntroPicture::IntroPicture(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("intro_picture"));
    if (parent)
        setGeometry(parent->rect());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void IntroPicture::setFrame(int frame)
{
    frame = qBound(1, frame, int(FRAMES));
    if (frame == m_frame)
        return;
    m_frame = frame;
    update();
}

void IntroPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ShellArt::paintGrass(p);

    const QPointF spot = ShellArt::centreSpot();
    const qreal lines = phase(m_frame, 2, 18);
    if (lines >= 1) {
        ShellArt::drawLayer(p, ShellArt::Layer::Lines);
    } else if (lines > 0) {
        // Half the diagonal plus 10, so the circle has passed the corners by the time the clip is
        // dropped.
        const qreal reach = std::hypot(width() / 2.0, height() / 2.0) + 10;
        QPainterPath reveal;
        reveal.addEllipse(spot, lines * reach, lines * reach);
        p.save();
        p.setClipPath(reveal);
        ShellArt::drawLayer(p, ShellArt::Layer::Lines);
        p.restore();
    }

    const qreal radius = 44;
    const qreal roll = phase(m_frame, 10, 32);
    const qreal startX = -radius * 2;
    const qreal x = startX + (spot.x() - startX) * roll;
    if (x > -radius * 2) {
        // Distance over radius is the turn of a ball that rolls without slipping: the full 728 px
        // give 728 / 44 = 16.5 radians, about 948 degrees.
        const qreal angle = qRadiansToDegrees((x - startX) / radius);
        // A small hop as the ball comes in.
        const qreal hop = std::sin(roll * M_PI) * 60 * (1 - roll);
        ShellArt::paintBall(p, QPointF(x, spot.y() + 118 - hop), radius, angle);
    }

    ShellArt::paintShade(p, 0.18 * (1 - phase(m_frame, 1, 8)) + 0.08);
    if (const qreal title = phase(m_frame, 24, 40); title > 0) {
        p.setOpacity(title);
        ShellArt::drawLayer(p, ShellArt::Layer::Title, QPointF(0, 36 * (1 - title)));
    }
    if (const qreal tagline = phase(m_frame, 32, 44); tagline > 0) {
        // This replaces the title's opacity rather than multiplying it.
        p.setOpacity(tagline);
        ShellArt::drawLayer(p, ShellArt::Layer::Tagline);
    }
}

IntroPicture::~IntroPicture()
{
    // The layers are shared by the callers of ShellArt; one that draws later builds them anew.
    ShellArt::releaseLayers();
}

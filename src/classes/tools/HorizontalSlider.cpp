/*
 * Draws a track with ticks and a knob, and turns a drag of the knob into a position between 0 and
 * the length. Drawing and hit testing use track coordinates, with 0 at the track's left end and
 * negative y above it; the two margins convert these to widget coordinates. updateGeometryForKnob
 * derives the margins and the fixed size from the knob, so it must run after a change of knob
 * size. A press records the starting point, moves work from that record, and the release ends the
 * drag.
 */
#include "HorizontalSlider.h"

#include "styles/OrvaldaStyle.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int TickHeight = 8;
} // namespace

HorizontalSlider::HorizontalSlider(double length, const QString &knobStyle, int knobSize, QWidget *parent)
    : QWidget(parent), m_length(length), m_knobStyle(knobStyle), m_knobSize(knobSize)
{
    setObjectName(QStringLiteral("horizontal_slider"));
    updateGeometryForKnob();
}

bool HorizontalSlider::isTriangle() const
{
    return m_knobStyle == QLatin1String(KNOB_TRIANGLE);
}

QRectF HorizontalSlider::knobRect() const
{
    // For size 8 at position 100 the triangle spans x 92 to 108 and y 1 to 16, hanging below the
    // track; the rectangle spans x 96 to 104 and y -8 to 8, lying across it.
    const double s = m_knobSize;
    if (isTriangle())
        return QRectF(m_pos - s, 1, 2 * s, 2 * s - 1);
    return QRectF(m_pos - s / 2, -s, s, 2 * s);
}

// A finger is wider than a small knob: the knob takes presses over at least a touch-sized square.
QRectF HorizontalSlider::knobHitRect() const
{
    const QRectF knob = knobRect();
    const double w = std::max(knob.width(), double(OrvaldaStyle::TOUCH_MIN));
    const double h = std::max(knob.height(), double(OrvaldaStyle::TOUCH_MIN));
    return QRectF(knob.center().x() - w / 2, knob.center().y() - h / 2, w, h);
}

void HorizontalSlider::updateGeometryForKnob()
{
    const double s = m_knobSize;
    const double halfTouch = OrvaldaStyle::TOUCH_MIN / 2.0;
    const double halfKnob = isTriangle() ? s : s / 2;
    const double above = isTriangle() ? TickHeight : std::max<double>(TickHeight, s);
    const double below = isTriangle() ? 2 * s : s;
    // The middle of what is drawn above and below the track, from which half a touch square is
    // counted both ways. For a rectangle of size 8 and a touch square of 48 it is 0, so marginX
    // and marginTop become 25, bottom 26 and the height 51.
    const double centre = (below - above) / 2;
    m_marginX = int(std::ceil(std::max(halfKnob, halfTouch))) + 1;
    m_marginTop = int(std::ceil(std::max(above, halfTouch - centre))) + 1;
    const int bottom = int(std::ceil(std::max(below, halfTouch + centre))) + 2;
    setFixedSize(int(std::ceil(m_length)) + 2 * m_marginX + 1, m_marginTop + bottom);
}

QPoint HorizontalSlider::trackOrigin() const
{
    return QPoint(m_marginX, m_marginTop);
}

void HorizontalSlider::placeTrackAt(const QPoint &point)
{
    move(point - trackOrigin());
}

void HorizontalSlider::setKnobPos(double position)
{
    m_pos = position;
    update();
}

void HorizontalSlider::changeKnobColor(const QColor &color)
{
    m_knobColor = color;
    update();
}

void HorizontalSlider::changeKnobSize(int size)
{
    // The margins depend on the knob's size, so the track's place in the parent is read before
    // they change and restored afterwards. The widget may grow or shrink, but the track stays
    // where it was.
    const QPoint track = pos() + trackOrigin();
    m_knobSize = size;
    updateGeometryForKnob();
    placeTrackAt(track);
    update();
}

void HorizontalSlider::changeKnobOpacity(double opacity)
{
    m_knobOpacity = opacity;
    update();
}

void HorizontalSlider::changeKnobLeftLine(const QColor &color)
{
    m_knobLeftLine = color;
    update();
}

void HorizontalSlider::changeKnobRightLine(const QColor &color)
{
    m_knobRightLine = color;
    update();
}

void HorizontalSlider::changeTrackOutColor(const QColor &color)
{
    m_trackOutColor = color;
    update();
}

void HorizontalSlider::changeTrackInColor(const QColor &color)
{
    m_trackInColor = color;
    update();
}

void HorizontalSlider::destroy()
{
    // Nothing sets this back: from here on presses are ignored and paintEvent draws nothing. The
    // widget itself is not deleted here.
    m_destroyed = true;
    m_pressed = false;
    releaseMouse();
    update();
}

void HorizontalSlider::paintEvent(QPaintEvent *)
{
    if (m_destroyed)
        return;
    QPainter p(this);
    // Hairlines on pixel centres, so that each line is one crisp pixel wide.
    p.translate(m_marginX + 0.5, m_marginTop + 0.5);
    const double len = m_length;
    // Width 0 is Qt's cosmetic pen, one pixel wide under whatever transform is set.
    const QPen out(m_trackOutColor, 0);

    p.setPen(out);
    p.drawLine(QPointF(0, 3), QPointF(len, 3));
    p.drawLine(QPointF(len, 0), QPointF(0, 0));
    p.setPen(QPen(m_trackInColor, 0));
    p.drawLine(QPointF(1, 1), QPointF(len, 1));

    p.setPen(out);
    // Ends and middle get ticks TickHeight high, the quarters shorter ones of 5. A length of 200
    // has them at 0, 50, 100, 150 and 200.
    p.drawLine(QPointF(0, 3), QPointF(0, -TickHeight));
    p.drawLine(QPointF(len / 2, 0), QPointF(len / 2, -TickHeight));
    p.drawLine(QPointF(len, 4), QPointF(len, -TickHeight));
    p.drawLine(QPointF(len / 4, 0), QPointF(len / 4, -5));
    p.drawLine(QPointF(len * 3 / 4, 0), QPointF(len * 3 / 4, -5));

    QColor fill = m_knobColor;
    // Opacity applies to the fill alone; the knob's edge lines keep their own colours.
    fill.setAlphaF(float(std::clamp(m_knobOpacity, 0.0, 1.0)));
    const double s = m_knobSize;
    const double x = m_pos;
    if (isTriangle()) {
        const QPointF tip(x, 1), baseLeft(x - s, 2 * s), baseRight(x + s, 2 * s);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawPolygon(QPolygonF{tip, baseRight, baseLeft});
        p.setPen(QPen(m_knobLeftLine, 0));
        p.drawLine(baseLeft, tip);
        p.setPen(QPen(m_knobRightLine, 0));
        p.drawLine(tip, baseRight);
        p.drawLine(baseRight, baseLeft);
    } else {
        const QPointF topLeft(x - s / 2, -s), topRight(x + s / 2, -s);
        const QPointF bottomLeft(x - s / 2, s), bottomRight(x + s / 2, s);
        p.fillRect(QRectF(topLeft, bottomRight), fill);
        p.setPen(QPen(m_knobLeftLine, 0));
        p.drawLine(bottomLeft, topLeft);
        p.drawLine(topLeft, topRight);
        p.setPen(QPen(m_knobRightLine, 0));
        p.drawLine(topRight, bottomRight);
        p.drawLine(bottomRight, bottomLeft);
    }
}

void HorizontalSlider::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position() - QPointF(trackOrigin());
    // An ignored press goes on to the parent widget.
    if (m_destroyed || event->button() != Qt::LeftButton || !knobHitRect().contains(at)) {
        event->ignore();
        return;
    }
    m_pressed = true;
    m_previous = m_pos;
    m_pressKnob = m_pos;
    m_pressPointerX = event->position().x();
    event->accept();
}

// Qt delivers every move and the release to the widget that took the press, wherever the pointer goes.
void HorizontalSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    // Working from the press keeps the knob from jumping to the pointer. With a length of 200, a
    // knob at 50 pressed at x = 80 goes to 65 when the pointer reaches 95, and stops at 200 when
    // it reaches 300.
    m_pos = std::clamp(m_pressKnob + event->position().x() - m_pressPointerX, 0.0, m_length);
    // Past an end the clamped value stays the same, so no further signals go out. The signal is
    // sent after m_pos is set, so a receiver reads the new position, and before the repaint, so
    // changes it makes to the slider are drawn at once.
    if (m_pos != m_previous) {
        m_previous = m_pos;
        emit sliderChange();
        repaint();
    }
}

void HorizontalSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
}

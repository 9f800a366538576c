/*
 * Paints a button in one of two ways, chosen by whether m_picture is null. With a picture it is
 * clipped to a rounded shape and outlined; without one a dashed box is drawn and paintEmpty() adds
 * the figure and perhaps the plus. The setters just store their value and ask for a repaint, and
 * the pressed state inherited from the button changes the colours.
 */
#include "PictureFrame.h"

#include "styles/OrvaldaStyle.h"

#include <QPainter>
#include <QPainterPath>

PictureFrame::PictureFrame(Placeholder placeholder, const QSize &size, QWidget *parent)
    : QAbstractButton(parent), m_placeholder(placeholder)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(size);
}

void PictureFrame::showPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void PictureFrame::setAddSign(bool shown)
{
    m_addSign = shown;
    update();
}

void PictureFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Inset by one pixel so that the outline, up to 2 wide and centred on the edge, stays inside
    // the widget.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    // Low frames get smaller corners: a height of 40 gives 5, and from 80 on the radius stays 10.
    const qreal radius = qMin(10.0, height() / 8.0);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    const QColor accent = OrvaldaStyle::color(OrvaldaStyle::Color::Accent);
    if (!m_picture.isNull()) {
        p.save();
        p.setClipPath(shape);
        p.drawImage(box, m_picture);
        // The clip must be gone before the outline is drawn, or the outer half of its stroke would
        // be cut away.
        p.restore();
        p.setPen(QPen(isDown() ? accent : OrvaldaStyle::color(OrvaldaStyle::Color::Border), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        return;
    }
    p.setBrush(OrvaldaStyle::color(isDown() ? OrvaldaStyle::Color::SurfaceAlt : OrvaldaStyle::Color::Surface));
    QPen dashed(OrvaldaStyle::color(OrvaldaStyle::Color::TextMuted), 1.5, Qt::DashLine);
    // Dashes are counted in pen widths: at 1.5 these are 6 pixels drawn and 4.5 left open.
    dashed.setDashPattern({4, 3});
    p.setPen(dashed);
    p.drawPath(shape);
    paintEmpty(p, box);
}

// Leaves the painter's pen and brush changed, so it comes last in paintEvent(). Sizes follow the
// shorter side, so the figures keep their shape in a long frame, except for the shoulders, which
// span its width.
void PictureFrame::paintEmpty(QPainter &p, const QRectF &box)
{
    QColor faint = OrvaldaStyle::color(OrvaldaStyle::Color::TextMuted);
    faint.setAlpha(90);
    p.setPen(Qt::NoPen);
    p.setBrush(faint);
    const QPointF c = box.center();
    const qreal unit = qMin(box.width(), box.height());
    switch (m_placeholder) {
    case Placeholder::Face: {
        // In a box of 100 by 100 the head reaches from 18 to about 66 and the shoulders start at
        // 56, so the two overlap.
        const qreal head = unit * 0.42;
        p.drawEllipse(QRectF(c.x() - head / 2, box.top() + box.height() * 0.18, head, head * 1.15));
        QPainterPath body;
        const qreal top = box.top() + box.height() * 0.56;
        body.moveTo(box.left() + box.width() * 0.14, box.top() + box.height() * 0.82);
        body.cubicTo(box.left() + box.width() * 0.14, top, c.x() - unit * 0.1, top, c.x(), top);
        body.cubicTo(c.x() + unit * 0.1, top, box.right() - box.width() * 0.14, top, box.right() - box.width() * 0.14,
                     box.top() + box.height() * 0.82);
        body.closeSubpath();
        p.drawPath(body);
        break;
    }
    case Placeholder::Team:
        for (int i = 0; i < 3; ++i) {
            // The three centres lie at 28, 50 and 72 hundredths of the width, evenly about the
            // middle.
            const qreal x = box.left() + box.width() * (0.28 + 0.22 * i);
            const qreal r = unit * 0.12;
            p.drawEllipse(QPointF(x, c.y() - r * 0.9), r, r);
            p.drawRoundedRect(QRectF(x - r * 1.4, c.y() + r * 0.4, r * 2.8, r * 2.2), r, r);
        }
        break;
    case Placeholder::Badge: {
        QPainterPath shield;
        const QRectF s(c.x() - unit * 0.3, box.top() + unit * 0.16, unit * 0.6, unit * 0.68);
        shield.moveTo(s.topLeft());
        shield.lineTo(s.topRight());
        shield.lineTo(s.right(), s.top() + s.height() * 0.5);
        // The sides are straight down to half height, then two mirrored curves meet in the point
        // at the bottom.
        shield.quadTo(s.right(), s.bottom() - s.height() * 0.1, c.x(), s.bottom());
        shield.quadTo(s.left(), s.bottom() - s.height() * 0.1, s.left(), s.top() + s.height() * 0.5);
        shield.closeSubpath();
        p.drawPath(shield);
        break;
    }
    }
    // The limit is on the inset box, so the widget's shorter side must be at least 82 for the plus
    // to show.
    if (unit < 80 || !m_addSign)
        return;
    // The plus that says a tap adds a picture.
    const qreal r = unit * 0.09;
    // Placed by its radius plus 8, so the disc keeps 8 pixels from the right and bottom edges at
    // any size.
    const QPointF plus(box.right() - r - 8, box.bottom() - r - 8);
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Accent));
    p.drawEllipse(plus, r, r);
    QPen cross(OrvaldaStyle::color(OrvaldaStyle::Color::Dark), qMax(2.0, r / 3.5));
    cross.setCapStyle(Qt::RoundCap);
    p.setPen(cross);
    p.drawLine(plus - QPointF(r / 2, 0), plus + QPointF(r / 2, 0));
    p.drawLine(plus - QPointF(0, r / 2), plus + QPointF(0, r / 2));
}

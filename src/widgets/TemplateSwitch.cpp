/*
 * Draws a pill-shaped button with one swatch per report template, the current one larger and
 * ringed. It does not change template when pressed: setLook() stores the choice and repaints.
 */
#include "TemplateSwitch.h"

#include "ReportLook.h"
#include "styles/OrvaldaStyle.h"

#include <QPainter>

TemplateSwitch::TemplateSwitch(const QString &name, QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

void TemplateSwitch::setLook(int look)
{
    // An index outside the templates selects the first, as ReportLook::of() does.
    m_look = (look >= 1 && look <= ReportLook::COUNT) ? look : 1;
    setProperty("look", m_look);
    update();
}

void TemplateSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Border), 2));
    p.setBrush(isDown() ? OrvaldaStyle::color(OrvaldaStyle::Color::SurfaceAlt)
                        : OrvaldaStyle::color(OrvaldaStyle::Color::Surface));
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    // At the hinted size of 176 by 56 the box is 174 by 54, so the step is (174 - 54) / 3 = 40 and
    // the centres fall at 28, 68, 108 and 148.
    const qreal step = (box.width() - box.height()) / (ReportLook::COUNT - 1);
    for (int i = 1; i <= ReportLook::COUNT; ++i) {
        const ReportLook &look = ReportLook::of(i);
        const QPointF c(box.left() + box.height() / 2 + (i - 1) * step, box.center().y());
        const bool current = i == m_look;
        const qreal r = current ? box.height() * 0.36 : box.height() * 0.24;
        if (current) {
            p.setPen(Qt::NoPen);
            p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Accent));
            // Drawn before the swatch, which covers all but a rim of 4 pixels.
            p.drawEllipse(c, r + 4, r + 4);
        }
        // Each swatch is split between the template's band and its accent.
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(look.band);
        p.drawEllipse(c, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(look.accent);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock: from -45
        // degrees, a sweep of 180 covers the upper right half.
        p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -45 * 16, 180 * 16);
    }
}

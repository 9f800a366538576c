/*
 * Changes Qt's Fusion style at two points: the sizes widgets ask for and the indicators they have
 * drawn. pixelMetric and drawPrimitive answer the cases they know and hand the rest to
 * QProxyStyle, which passes them on to Fusion. The class holds no state, so what is drawn follows
 * from the option's rectangle and state flags and the OrvaldaStyle colours.
 */
#include "TouchStyle.h"

#include "OrvaldaStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace {
constexpr int IndicatorSize = 30;

QColor col(OrvaldaStyle::Color c)
{
    return OrvaldaStyle::color(c);
}
} // namespace

TouchStyle::TouchStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int TouchStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_HeaderDefaultSectionSizeVertical:
        return OrvaldaStyle::TOUCH_MIN;
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return IndicatorSize;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return 12;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void TouchStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    const bool enabled = option->state & State_Enabled;
    const bool on = option->state & State_On;
    // A pen 2 wide lies half outside its path, so the shape is inset by 1 to keep the outline
    // within the rectangle. A 30 by 30 indicator gives a 28 by 28 shape.
    const QRectF r = QRectF(option->rect).adjusted(1, 1, -1, -1);
    switch (element) {
    case PE_IndicatorCheckBox: {
        // The painter is the caller's: pen, brush and render hint must be put back before the
        // return.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QColor fill = !enabled ? col(OrvaldaStyle::Color::Border) : col(OrvaldaStyle::Color::Primary);
        painter->setPen(QPen(on ? fill : col(OrvaldaStyle::Color::Border), 2));
        painter->setBrush(on ? fill : col(OrvaldaStyle::Color::Surface));
        painter->drawRoundedRect(r, 6, 6);
        if (on) {
            QPainterPath tick;
            // Points are fractions of the box, so the tick scales with it. In a 28 wide box at (1,
            // 1) it runs from (7.16, 15.56) down to (12.76, 21.16) and up to (22.84, 9.4).
            tick.moveTo(r.left() + r.width() * 0.22, r.top() + r.height() * 0.52);
            tick.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.72);
            tick.lineTo(r.left() + r.width() * 0.78, r.top() + r.height() * 0.30);
            painter->setPen(
                QPen(col(OrvaldaStyle::Color::TextOnDark), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(tick);
        }
        painter->restore();
        return;
    }
    case PE_IndicatorRadioButton: {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The dot below reuses this colour, so a disabled button that is on gets both ring and dot
        // in the border colour.
        const QColor ring = on && enabled ? col(OrvaldaStyle::Color::Primary) : col(OrvaldaStyle::Color::Border);
        painter->setPen(QPen(ring, 2));
        painter->setBrush(col(OrvaldaStyle::Color::Surface));
        painter->drawEllipse(r);
        if (on) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(ring);
            painter->drawEllipse(r.center(), r.width() * 0.28, r.height() * 0.28);
        }
        painter->restore();
        return;
    }
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowUp: {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Taking the shorter side keeps the chevron inside a rectangle that is not square.
        const double half = std::min(r.width(), r.height()) * 0.30;
        const QPointF c = r.center();
        // y grows downwards, so 1 puts the middle point below the two ends and -1 above them. With
        // half at 6, the ends lie 3 to one side of the centre and the point 3 to the other.
        const double dir = element == PE_IndicatorArrowDown ? 1 : -1;
        QPainterPath chevron;
        chevron.moveTo(c.x() - half, c.y() - dir * half / 2);
        chevron.lineTo(c.x(), c.y() + dir * half / 2);
        chevron.lineTo(c.x() + half, c.y() - dir * half / 2);
        painter->setPen(QPen(enabled ? col(OrvaldaStyle::Color::Primary) : col(OrvaldaStyle::Color::Border), 3,
                             Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(chevron);
        painter->restore();
        return;
    }
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

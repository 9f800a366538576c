/*
 * Paints a tile from three states read afresh at each repaint: enabled and pressed, kept by
 * QAbstractButton, and active, which setActive stores before it asks for a repaint.
 */
#include "HomeButton.h"

#include "styles/OrvaldaStyle.h"

#include <QPainter>

HomeButton::HomeButton(HomeArt::Icon icon, const QString &label, QWidget *parent)
    : QAbstractButton(parent), m_icon(icon)
{
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void HomeButton::setActive(bool active)
{
    // An unchanged state asks for no repaint, so callers may set it freely.
    if (m_active == active)
        return;
    m_active = active;
    update();
}

void HomeButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (!isEnabled())
        p.setOpacity(HomeArt::DIMMED_OPACITY);

    // Inset by half of the 3 px outline, so that its outer half is not cut off at the widget's
    // edge.
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(m_active ? QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Accent), 3) : Qt::NoPen);
    p.setBrush(isDown() ? HomeArt::raisedPressed() : HomeArt::raised());
    p.drawRoundedRect(box, 14, 14);

    // The label takes the bottom third, the icon the space above it.
    const qreal labelHeight = qMax<qreal>(24, height() * 0.32);
    // A 100 x 100 tile gives a label of 32 and an icon of min(42, 52) = 42; below a height of 75
    // the label stays at 24.
    const qreal iconSide = qMin(width() * 0.42, height() - labelHeight - 16);
    const QRectF iconBox((width() - iconSide) / 2, (height() - labelHeight - iconSide) / 2 + 4, iconSide, iconSide);
    const QColor ink = m_active ? OrvaldaStyle::color(OrvaldaStyle::Color::Accent)
                                : OrvaldaStyle::color(OrvaldaStyle::Color::TextOnDark);
    HomeArt::paintIcon(p, m_icon, iconBox, ink);

    p.setFont(OrvaldaStyle::sansFont(14, true));
    p.setPen(OrvaldaStyle::color(OrvaldaStyle::Color::TextOnDark));
    p.drawText(QRectF(2, height() - labelHeight - 6, width() - 4, labelHeight), Qt::AlignCenter, text());
}

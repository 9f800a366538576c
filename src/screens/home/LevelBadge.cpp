/*
 * A level from 1 to 3 is drawn as a colour, a count of filled bars and a name. setLook is the one
 * way in: it bounds the level, stores the name as the button's text and asks for a repaint, and
 * paintEvent then works from those two stored values alone.
 */
#include "LevelBadge.h"

#include "HomeArt.h"
#include "styles/OrvaldaStyle.h"

#include <QPainter>

namespace {
QColor lookColor(int look)
{
    // Level 3 has no case of its own: it takes the default, as any other number would.
    switch (look) {
    case 1:
        return QColor(0x2e, 0x9e, 0x4f);
    case 2:
        return QColor(0x2f, 0x7f, 0xd0);
    default:
        return QColor(0xe0, 0x6c, 0x1f);
    }
}
} // namespace

LevelBadge::LevelBadge(QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("livelli_mc"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // m_look is 1 already, but this call also sets the button's text, which paintEvent draws.
    setLook(1);
}

QString LevelBadge::nomeLivello(int look)
{
    switch (look) {
    case 1:
        return QStringLiteral("Principiante");
    case 2:
        return QStringLiteral("Intermedio");
    default:
        return QStringLiteral("Avanzato");
    }
}

void LevelBadge::setLook(int look)
{
    // Levels out of range move to the nearest end, so 0 becomes 1 and 7 becomes 3. The bar loop
    // relies on this range.
    m_look = qBound(1, look, 3);
    setText(nomeLivello(m_look));
    update();
}

void LevelBadge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor tint = lookColor(m_look);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(tint, 2.5));
    p.setBrush(isDown() ? tint.darker(140) : HomeArt::raised());
    p.drawRoundedRect(box, 16, 16);

    // One, two or three bars, the filled ones telling the level.
    const qreal barWidth = 9, gap = 5, baseY = height() / 2.0 + 17;
    // The bars share their bottom edge and grow by 10: heights 14, 24 and 34 at x 18, 32 and 46.
    // At level 2 the first two take the tint and the third stays faint.
    for (int i = 0; i < 3; ++i) {
        const qreal h = 14 + i * 10;
        const QRectF bar(18 + i * (barWidth + gap), baseY - h, barWidth, h);
        p.setPen(Qt::NoPen);
        p.setBrush(i < m_look ? tint : QColor(255, 255, 255, 40));
        p.drawRoundedRect(bar, 2.5, 2.5);
    }

    const qreal textLeft = 18 + 3 * (barWidth + gap) + 8;
    const QRectF textBox(textLeft, 0, width() - textLeft - 10, height());
    p.setFont(OrvaldaStyle::sansFont(14, true));
    p.setPen(HomeArt::mutedOnFrame());
    // The caption sits just above the middle line and the level name just below it, so the pair
    // stays centred at other heights.
    p.drawText(textBox.adjusted(0, 12, 0, -height() / 2.0), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("ESERCIZI"));
    p.setFont(OrvaldaStyle::sansFont(18, true));
    p.setPen(OrvaldaStyle::color(OrvaldaStyle::Color::TextOnDark));
    p.drawText(textBox.adjusted(0, height() / 2.0 + 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, text());
}

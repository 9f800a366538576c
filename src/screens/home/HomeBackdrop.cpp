/*
 * Paints one of two pictures, chosen by the kind given at construction. For Pitch, paintEvent
 * draws the lightly shaded pitch and stops; for NoSeason it draws a darker one and goes on with
 * the card, its badge and texts, and the arrow. The two text functions are static, so the wording
 * can be read without a widget.
 */
#include "HomeBackdrop.h"

#include "HomeArt.h"
#include "styles/OrvaldaStyle.h"

#include <QPainter>
#include <QPainterPath>

HomeBackdrop::HomeBackdrop(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setGeometry(HomeArt::CONTENT);
    // WA_OpaquePaintEvent keeps Qt from clearing the background first, which is right only while
    // the pitch covers the whole widget.
    if (kind == Kind::NoSeason)
        setObjectName(QStringLiteral("cover_no_stagione_caricata"));
    else
        setAttribute(Qt::WA_OpaquePaintEvent);
}

QString HomeBackdrop::titoloNoStagione()
{
    return QStringLiteral("Nessuna stagione caricata");
}

QString HomeBackdrop::testoNoStagione()
{
    return QStringLiteral("Per cominciare crea la tua prima stagione, o caricane una già creata, "
                          "toccando la barra della stagione in alto.");
}

void HomeBackdrop::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // rect() starts at (0, 0), so the drawing below is in the widget's coordinates, not the
    // stage's: the 1059 x 708 area puts the card at (199.5, 254).
    const QRectF area = rect();
    if (m_kind == Kind::Pitch) {
        HomeArt::paintPitch(p, area, 0.1);
        return;
    }

    HomeArt::paintPitch(p, area, 0.55);
    const QRectF card(area.center().x() - 330, area.center().y() - 100, 660, 200);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawRoundedRect(card, 24, 24);

    const QRectF badge(card.left() + 36, card.top() + 34, 84, 84);
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Accent));
    p.drawEllipse(badge);
    HomeArt::paintIcon(p, HomeArt::Icon::Stagioni, badge.adjusted(20, 20, -20, -20),
                       OrvaldaStyle::color(OrvaldaStyle::Color::Dark));

    const QRectF text(badge.right() + 28, card.top() + 30, card.right() - badge.right() - 64, card.height() - 56);
    p.setFont(OrvaldaStyle::sansFont(OrvaldaStyle::TITLE_PX + 2, true));
    p.setPen(OrvaldaStyle::color(OrvaldaStyle::Color::Primary));
    const QRectF title(text.left(), text.top(), text.width(), 48);
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, titoloNoStagione());
    p.setFont(OrvaldaStyle::sansFont(OrvaldaStyle::TEXT_PX + 1));
    p.setPen(OrvaldaStyle::color(OrvaldaStyle::Color::TextMuted));
    p.drawText(text.adjusted(0, 60, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, testoNoStagione());

    // An arrow from the card up to the season bar, clear of where the menus' cards lie.
    QPen arrow(OrvaldaStyle::color(OrvaldaStyle::Color::Accent), 6);
    arrow.setCapStyle(Qt::RoundCap);
    arrow.setJoinStyle(Qt::RoundJoin);
    p.setPen(arrow);
    // The path is open, and the brush left from the badge would fill it.
    p.setBrush(Qt::NoBrush);
    const QPointF from(card.left() - 18, card.top() + 70);
    const QPointF to(84, 24);
    QPainterPath path;
    path.moveTo(from);
    // The curve leaves the card to the left and arrives straight up, since its second control
    // point lies right below the tip; the arrowhead's two strokes, even about the vertical, count
    // on that.
    path.cubicTo(from + QPointF(-80, 0), to + QPointF(0, 90), to);
    p.drawPath(path);
    p.drawLine(to, to + QPointF(-15, 18));
    p.drawLine(to, to + QPointF(15, 18));
}

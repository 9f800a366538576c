/*
 * A tappable badge that shows how many measures one kind of test has. setConteggio is the single
 * place where the count enters: it writes the number, picks one of two frames and asks for a
 * repaint. paintEvent then draws that frame, a filled shape with a tick or a dashed outline with a
 * plus, in the colour of the kind, while the number is a child label painted on top.
 */
#include "ProvaBadge.h"

#include "styles/OrvaldaStyle.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
using C = OrvaldaStyle::Color;
constexpr int TickRoom = 30;
} // namespace

ProvaBadge::ProvaBadge(int prova, QWidget *parent) : QAbstractButton(parent), m_prova(prova)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    resize(WIDTH, HEIGHT);
    numero_tf = new QLabel(QStringLiteral("0"), this);
    numero_tf->setObjectName(QStringLiteral("numero_tf"));
    numero_tf->setAlignment(Qt::AlignCenter);
    // Lets taps on the number reach the button beneath it.
    numero_tf->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Half of the room goes to each side, so the number stays centred in the badge while its right
    // end is free for the tick or the plus.
    numero_tf->setGeometry(TickRoom / 2, 0, WIDTH - TickRoom, HEIGHT);
    // Needs the label, so it comes after it; it also sets the frame before the first paint.
    setConteggio(0);
}

QColor ProvaBadge::coloreProva(int prova)
{
    static const QRgb colori[] = {0xff1f5f9e, 0xff7b3fa0, 0xffc0561b, 0xff2e7d32};
    // An index outside 0 to 3 takes the nearest colour and cannot read past the table.
    return QColor::fromRgba(colori[qBound(0, prova, 3)]);
}

void ProvaBadge::setConteggio(int conteggio)
{
    numero_tf->setText(QString::number(conteggio));
    // Frame 2 means at least one measure; zero or a negative count gives frame 1.
    m_frame = conteggio > 0 ? 2 : 1;
    const QColor testo = m_frame == 2 ? OrvaldaStyle::color(C::TextOnDark) : OrvaldaStyle::color(C::TextMuted);
    numero_tf->setStyleSheet(
        QStringLiteral("color: %1; font-size: 24px; font-weight: bold;").arg(testo.name(QColor::HexRgb)));
    update();
}

void ProvaBadge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of one point leaves room for the outer half of the two-point dashed outline, which
    // the widget's edge would cut off.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QColor colore = coloreProva(m_prova);
    if (m_frame == 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(isDown() ? colore.darker(130) : colore);
        p.drawRoundedRect(r, 12, 12);
        // The tick at the right end says that this kind has measures.
        QPainterPath tick;
        // The mark is 17 wide and starts 26 from the right, so it ends 9 short of the edge, within
        // TickRoom.
        const qreal x = r.right() - TickRoom + 4;
        const qreal y = r.center().y();
        tick.moveTo(x, y);
        tick.lineTo(x + 6, y + 6);
        tick.lineTo(x + 17, y - 7);
        p.setPen(QPen(OrvaldaStyle::color(C::TextOnDark), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    } else {
        // While pressed, the outline takes the colour of the kind, as this frame has no coloured
        // fill to darken.
        p.setPen(QPen(isDown() ? colore : OrvaldaStyle::color(C::Border), 2, Qt::DashLine));
        p.setBrush(isDown() ? OrvaldaStyle::color(C::SurfaceAlt) : OrvaldaStyle::color(C::Surface));
        p.drawRoundedRect(r, 12, 12);
        // A plus at the right end: nothing measured yet, a tap starts the entry.
        const qreal x = r.right() - TickRoom / 2.0 - 2;
        const qreal y = r.center().y();
        p.setPen(QPen(colore, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - 7, y), QPointF(x + 7, y));
        p.drawLine(QPointF(x, y - 7), QPointF(x, y + 7));
    }
}

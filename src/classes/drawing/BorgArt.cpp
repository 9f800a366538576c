/*
 * Paints a vertical scale of votes, shaded from green through amber to red, and marks a mean on it
 * with a pointer and a number. scala turns a position into a value with valorePosizione, then uses
 * that value for the fill height, the pointer's colour from colore and the badge text from
 * testoValore. Positions up to NESSUNA_MEDIA show an empty dashed track instead.
 */
#include "BorgArt.h"

#include "styles/OrvaldaStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor Leggero{0x2e, 0x9d, 0x4a};
const QColor Medio{0xf2, 0xb7, 0x05};
const QColor Duro{0xc6, 0x28, 0x28};

// Blends each channel linearly, from a at t = 0 to b at t = 1; t has to stay in that range for the
// result to be a valid colour.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Fixed sizes in painter units: a larger rectangle makes the scale taller but not its track wider.
constexpr qreal LabelsWidth = 44;
constexpr qreal TrackWidth = 46;
constexpr qreal TickLength = 12;
constexpr qreal PointerWidth = 22;

} // namespace

QColor BorgArt::colore(qreal valore)
{
    // Values outside 1 to VOTO_MAX take the nearest end's colour. Each half of the range is
    // stretched to a full blend, so t = 0.25 is halfway from green to amber and t = 0.75 halfway
    // from amber to red.
    const qreal t = (qBound(1.0, valore, qreal(VOTO_MAX)) - 1) / (VOTO_MAX - 1);
    return t < 0.5 ? mix(Leggero, Medio, t * 2) : mix(Medio, Duro, (t - 0.5) * 2);
}

QPixmap BorgArt::discoPixmap(int voto, const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colore(voto).darker(130), 2));
    p.setBrush(colore(voto));
    p.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2));
    return pixmap;
}

qreal BorgArt::valorePosizione(int posizione)
{
    // Positions move in half votes from 2 upwards: 2 gives 0, 3 gives 0.5 and 5 gives 1.5. Lower
    // positions also give 0.
    return qBound(0, posizione - 2, POSIZIONI - 2) / 2.0;
}

QString BorgArt::testoValore(qreal valore)
{
    // Works in whole halves: 3.5 becomes 7, which gives 3 with a remainder and so "3,5", while 4
    // becomes 8 and gives "4".
    const int mezzi = qRound(valore * 2);
    QString text = QString::number(mezzi / 2);
    if (mezzi % 2)
        text += QStringLiteral(",5");
    return text;
}

void BorgArt::scala(QPainter &p, const QRectF &r, int posizione)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The 16 units at each end leave room for the labels, which reach 12 above and below their
    // tick.
    const qreal top = r.top() + 16;
    const qreal bottom = r.bottom() - 16;
    const QRectF track(r.left() + LabelsWidth + TickLength + 4, top, TrackWidth, bottom - top);
    // Zero lies at the bottom and VOTO_MAX at the top; y grows downwards, hence the subtraction.
    auto yOf = [&](qreal valore) { return bottom - valore / VOTO_MAX * (bottom - top); };

    // Spans the whole track, so the partial fill further down has the same colour at each height
    // as the faint background.
    QLinearGradient gradient(track.bottomLeft(), track.topLeft());
    gradient.setColorAt(0, Leggero);
    gradient.setColorAt(0.5, Medio);
    gradient.setColorAt(1, Duro);

    // The track, faintly in the colours it fills with, so the coach reads the scale at a glance.
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, TrackWidth / 2, TrackWidth / 2);
    p.setPen(Qt::NoPen);
    p.setOpacity(0.22);
    p.fillPath(trackPath, gradient);
    p.setOpacity(1);

    const QColor text = OrvaldaStyle::color(OrvaldaStyle::Color::Text);
    const QColor muted = OrvaldaStyle::color(OrvaldaStyle::Color::TextMuted);
    p.setFont(OrvaldaStyle::sansFont(18, true));
    for (int v = 1; v <= VOTO_MAX; ++v) {
        const qreal y = yOf(v);
        p.setPen(QPen(muted, 2));
        p.drawLine(QPointF(track.left() - TickLength, y), QPointF(track.left() - 3, y));
        p.setPen(text);
        p.drawText(QRectF(r.left(), y - 12, LabelsWidth, 24), Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }

    if (posizione <= NESSUNA_MEDIA) {
        p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Border), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawPath(trackPath);
        const QRectF box(track.right() + 14, (top + bottom) / 2 - 40, r.right() - track.right() - 14, 80);
        p.setPen(muted);
        p.setFont(OrvaldaStyle::sansFont(20, true));
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, QStringLiteral("Nessun voto"));
        p.restore();
        return;
    }

    const qreal valore = valorePosizione(posizione);
    const qreal y = yOf(valore);
    // Filled from the bottom up to the mean, the rounded end kept inside the track.
    p.save();
    // The inner save and restore confine the clip to the fill; otherwise it would also cut the
    // outline, the pointer and the badge.
    p.setClipPath(trackPath);
    p.fillRect(QRectF(track.left(), y, track.width(), bottom - y), gradient);
    p.restore();
    p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Border), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trackPath);

    const QColor colour = colore(qMax<qreal>(valore, 1));
    const qreal px = track.right() + 6;
    const QPolygonF pointer{QPointF(px, y), QPointF(px + PointerWidth, y - 14), QPointF(px + PointerWidth, y + 14)};
    p.setPen(QPen(colour.darker(140), 2));
    p.setBrush(colour);
    p.drawPolygon(pointer);
    p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::PrimaryDark), 3));
    p.drawLine(QPointF(track.left() - 2, y), QPointF(track.right() + 2, y));

    // The badge follows the pointer but is held inside r. For a mean of 0, y is 16 above the lower
    // edge and the 52 high badge would end 10 below it, so it is moved up.
    const QRectF badge(px + PointerWidth + 4, qBound(r.top(), y - 26, r.bottom() - 52), 84, 52);
    p.setPen(Qt::NoPen);
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Dark));
    p.drawRoundedRect(badge, 12, 12);
    p.setPen(OrvaldaStyle::color(OrvaldaStyle::Color::TextOnDark));
    p.setFont(OrvaldaStyle::sansFont(28, true));
    p.drawText(badge, Qt::AlignCenter, testoValore(valore));
    p.restore();
}

/*
 * One button class paints two kinds of photo frame, and the kind chosen at construction decides
 * the mouse handling and the look. A new picture is only stored and a repaint requested;
 * paintEvent then takes one of three paths: the plain team photo, the coach photo in a rounded
 * border, or the empty coach frame.
 */
#include "PhotoFrame.h"

#include "HomeArt.h"
#include "styles/OrvaldaStyle.h"

#include <QPainter>
#include <QPainterPath>

PhotoFrame::PhotoFrame(Kind kind, QWidget *parent) : QAbstractButton(parent), m_kind(kind)
{
    setFocusPolicy(Qt::NoFocus);
    if (kind == Kind::Mister) {
        setObjectName(QStringLiteral("inserisci_fotomister_mc"));
        setCursor(Qt::PointingHandCursor);
    } else {
        setObjectName(QStringLiteral("foto_squadra_home"));
        // The team frame lets presses through to whatever lies beneath it, so it never emits
        // clicked.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void PhotoFrame::carica_foto_anteprima(const QImage &picture)
{
    m_picture = picture;
    update();
}

void PhotoFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_kind == Kind::Squadra) {
        if (!m_picture.isNull())
            p.drawImage(rect(), m_picture);
        return;
    }

    // The inset is half the 3 pixel border, which keeps the whole stroke inside the widget.
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath shape;
    shape.addRoundedRect(box, 14, 14);
    if (!m_picture.isNull()) {
        p.save();
        p.setClipPath(shape);
        p.drawImage(box, m_picture);
        // The clip must be gone before the border is drawn, or the outer half of its stroke would
        // be cut off.
        p.restore();
        p.setPen(QPen(isDown() ? OrvaldaStyle::color(OrvaldaStyle::Color::Accent) : QColor(255, 255, 255, 200), 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        return;
    }

    // The empty frame: a silhouette, a plus and the invitation.
    p.setBrush(isDown() ? HomeArt::raisedPressed() : HomeArt::raised());
    QPen dashed(HomeArt::mutedOnFrame(), 2.5, Qt::DashLine);
    dashed.setDashPattern({4, 3});
    p.setPen(dashed);
    p.drawPath(shape);
    // The parts stack downwards from the width. At a width of 150 the silhouette is 93 wide at y
    // 26, the plus is centred at y 133 and the text starts at y 151.
    const qreal side = width() * 0.62;
    HomeArt::paintIcon(p, HomeArt::Icon::Giocatore, QRectF((width() - side) / 2, 26, side, side),
                       QColor(255, 255, 255, 70));
    const QPointF plus(width() / 2.0, 26 + side + 14);
    p.setPen(Qt::NoPen);
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Accent));
    p.drawEllipse(plus, 15, 15);
    QPen cross(OrvaldaStyle::color(OrvaldaStyle::Color::Dark), 4);
    cross.setCapStyle(Qt::RoundCap);
    p.setPen(cross);
    p.drawLine(plus - QPointF(7, 0), plus + QPointF(7, 0));
    p.drawLine(plus - QPointF(0, 7), plus + QPointF(0, 7));
    p.setFont(OrvaldaStyle::sansFont(15, true));
    p.setPen(OrvaldaStyle::color(OrvaldaStyle::Color::TextOnDark));
    p.drawText(QRectF(6, plus.y() + 18, width() - 12, 44), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Aggiungi la tua foto"));
}

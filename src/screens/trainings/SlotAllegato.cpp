/*
 * Shows one picture cell as a clickable area with two round buttons on top. The slot holds the
 * state, a filled flag and a thumbnail, and the area reads both from it each time it paints; the
 * setters therefore end by asking the area to repaint. The two are set independently, so a filled
 * cell without a thumbnail is a valid state. The cell's place in the grid comes from its object
 * name.
 */
#include "SlotAllegato.h"

#include "styles/OrvaldaStyle.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {
constexpr int Mark = 40;
constexpr int Inset = 4;

// The picture area: a dashed frame with a "+" while the cell is empty, the thumbnail on a dark
// ground once it holds a picture.
class AreaAllegato : public QAbstractButton
{
public:
    explicit AreaAllegato(SlotAllegato *slot) : QAbstractButton(slot), m_slot(slot)
    {
        setObjectName(QStringLiteral("back_mc"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, SlotAllegato::WIDTH, SlotAllegato::HEIGHT);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Drawn 1.5 inside the edge, so the 2 wide outline is not cut off by the widget's border.
        const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        QPainterPath frame;
        frame.addRoundedRect(r, 10, 10);
        if (m_slot->isFilled()) {
            p.fillPath(frame, OrvaldaStyle::color(OrvaldaStyle::Color::Dark));
            p.save();
            // The clip rounds the picture's corners to the frame. It is lifted again by restore()
            // before the outline is drawn, which would otherwise lose its outer half.
            p.setClipPath(frame);
            const QImage t = m_slot->thumbnail();
            // Drawn unscaled at the place thumbnailRect() gives; without a thumbnail only the dark
            // ground shows.
            if (!t.isNull())
                p.drawImage(m_slot->thumbnailRect().topLeft(), t);
            p.restore();
            p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Border), 2));
            p.drawPath(frame);
            return;
        }
        p.fillPath(frame, isDown() ? OrvaldaStyle::color(OrvaldaStyle::Color::Accent)
                                   : OrvaldaStyle::color(OrvaldaStyle::Color::SurfaceAlt));
        p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Border), 2, Qt::DashLine));
        p.drawPath(frame);
        const QColor ink = OrvaldaStyle::color(OrvaldaStyle::Color::TextMuted);
        p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
        // The plus sits 12 above the middle to leave room for the word, whose box starts 18 below
        // the plus's centre, just under its 14 long arm.
        const QPointF c(width() / 2.0, height() / 2.0 - 12);
        p.drawLine(c - QPointF(14, 0), c + QPointF(14, 0));
        p.drawLine(c - QPointF(0, 14), c + QPointF(0, 14));
        p.setFont(OrvaldaStyle::sansFont(16, true));
        p.drawText(QRectF(0, c.y() + 18, width(), 26), Qt::AlignCenter, QStringLiteral("Allega"));
    }

private:
    SlotAllegato *m_slot;
};

// The round marks over the slot's corners: a cross for remove, an arrow out of a tray for share.
QIcon iconaMark(bool canc)
{
    QPixmap pixmap(48, 48);
    // A new pixmap has undefined content, so it must be cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (canc) {
        p.drawLine(QPointF(15, 15), QPointF(33, 33));
        p.drawLine(QPointF(33, 15), QPointF(15, 33));
    } else {
        p.drawLine(QPointF(24, 10), QPointF(24, 28));
        p.drawPolyline(QPolygonF{QPointF(16, 17), QPointF(24, 9), QPointF(32, 17)});
        p.drawPolyline(QPolygonF{QPointF(13, 25), QPointF(13, 37), QPointF(35, 37), QPointF(35, 25)});
    }
    return QIcon(pixmap);
}

QPushButton *mark(const char *name, bool canc, QWidget *parent)
{
    QPushButton *b = OrvaldaStyle::button(
        QLatin1String(name), QString(), canc ? OrvaldaStyle::Variant::Danger : OrvaldaStyle::Variant::Primary, parent);
    b->setIcon(iconaMark(canc));
    // The 48 pixel drawing is shown at 26, which makes its 5 wide strokes a little under 3.
    b->setIconSize(QSize(26, 26));
    b->setFixedSize(Mark, Mark);
    b->setProperty("markAllegato", true);
    return b;
}
} // namespace

SlotAllegato::SlotAllegato(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    resize(WIDTH, HEIGHT);
    const QStringList parts = name.split(QLatin1Char('_'));
    // "alleg_pri_2_3" splits into four parts and gives row 1, cell 2. A part that is not a number
    // counts as 0 and so ends up as -1; a name with fewer parts leaves both fields at their
    // defaults.
    if (parts.size() >= 4) {
        m_row = parts.at(2).toInt() - 1;
        m_cell = parts.at(3).toInt() - 1;
    }
    // Made before the two buttons, so that they lie above it and get their own taps.
    back_mc = new AreaAllegato(this);
    canc_mc = mark("canc_mc", true, this);
    canc_mc->move(WIDTH - Mark - Inset, Inset);
    cond_mc = mark("cond_mc", false, this);
    cond_mc->move(WIDTH - Mark - Inset, HEIGHT - Mark - Inset);
    // Comes last because it touches all three children.
    setFilled(false);
}

void SlotAllegato::setFilled(bool filled)
{
    // The thumbnail is kept when the cell is emptied; it is just no longer painted.
    m_filled = filled;
    canc_mc->setVisible(filled);
    cond_mc->setVisible(filled);
    back_mc->update();
}

void SlotAllegato::setThumbnail(const QImage &picture)
{
    m_thumbnail = picture;
    back_mc->update();
}

QRect SlotAllegato::thumbnailRect() const
{
    if (m_thumbnail.isNull())
        return QRect();
    const QSize s = m_thumbnail.size();
    // Centres the picture: one 20 narrower than the cell starts at x = 10. A larger one gets a
    // negative corner, and the area's clip trims it evenly on both sides.
    return QRect(QPoint((WIDTH - s.width()) / 2, (HEIGHT - s.height()) / 2), s);
}

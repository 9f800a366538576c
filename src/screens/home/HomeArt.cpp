/*
 * Draws the icons, the pitch and the cards with plain QPainter calls and keeps no state between
 * them. paintIcon maps a 100 x 100 unit box onto the caller's rectangle; draw then sets the common
 * pen, looks the icon up in the Painters table and runs its painter. The painters change pen and
 * brush as they like, because the save and restore in paintIcon give the caller its own settings
 * back. paintCard draws its badge through paintIcon, while paintPitch scales the stage drawing of
 * ShellArt into an area.
 */
#include "HomeArt.h"

#include "screens/shell/ShellArt.h"
#include "styles/OrvaldaStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
// Measured in units of the 100 x 100 icon box, so it scales with the icon: in a 40 px box the
// stroke is 7.5 * 0.4 = 3 px wide.
constexpr qreal Stroke = 7.5;

// The drawings below count on the round caps: they turn a drawPoint into a dot and carry a stroke
// half its width past its ends.
QPen line(const QColor &color, qreal width = Stroke)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The y axis points down, so angles grow clockwise from the right and -90 is straight up: radius
// 13 round (50, 50) at -90 gives (50, 37). QPainter's drawArc counts the other way, anticlockwise.
QPointF polar(QPointF centre, qreal radius, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return QPointF(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
}

// Leaves the painter with no pen and with the brush c, so a caller that adds strokes must set a
// pen first. At scale 1.25 with the head at (50, 26), the shoulders run from x 12.5 to 87.5 on a
// base at y 96, still inside the box.
void person(QPainter &p, const QColor &c, QPointF head, qreal scale)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(head, 13 * scale, 13 * scale);
    QPainterPath body;
    const QPointF base(head.x(), head.y() + 56 * scale);
    body.moveTo(base.x() - 30 * scale, base.y());
    body.cubicTo(base.x() - 30 * scale, base.y() - 34 * scale, base.x() + 30 * scale, base.y() - 34 * scale,
                 base.x() + 30 * scale, base.y());
    body.closeSubpath();
    p.drawPath(body);
}

// A training cone.
void paintAllenamenti(QPainter &p, const QColor &)
{
    QPainterPath cone;
    cone.moveTo(50, 12);
    cone.lineTo(72, 78);
    cone.lineTo(28, 78);
    cone.closeSubpath();
    p.drawPath(cone);
    p.drawLine(QPointF(14, 86), QPointF(86, 86));
    p.drawLine(QPointF(38, 48), QPointF(62, 48));
}

// A ball.
void paintPartite(QPainter &p, const QColor &c)
{
    p.drawEllipse(QPointF(50, 50), 36, 36);
    QPainterPath patch;
    for (int i = 0; i < 5; ++i) {
        const QPointF v = polar(QPointF(50, 50), 13, -90 + i * 72);
        // The first corner must be a moveTo: a lineTo on an empty path would start from (0, 0).
        i == 0 ? patch.moveTo(v) : patch.lineTo(v);
    }
    patch.closeSubpath();
    p.setBrush(c);
    p.drawPath(patch);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i)
        p.drawLine(polar(QPointF(50, 50), 13, -90 + i * 72), polar(QPointF(50, 50), 30, -90 + i * 72));
}

// Bars on an axis.
void paintStatistiche(QPainter &p, const QColor &c)
{
    p.drawLine(QPointF(14, 86), QPointF(86, 86));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(20, 52, 14, 28), 3, 3);
    p.drawRoundedRect(QRectF(43, 22, 14, 58), 3, 3);
    p.drawRoundedRect(QRectF(66, 38, 14, 42), 3, 3);
}

// A stopwatch.
void paintTest(QPainter &p, const QColor &)
{
    p.drawEllipse(QPointF(50, 56), 32, 32);
    p.drawLine(QPointF(50, 56), QPointF(50, 36));
    p.drawLine(QPointF(50, 56), QPointF(63, 64));
    p.drawLine(QPointF(42, 12), QPointF(58, 12));
    p.drawLine(QPointF(50, 12), QPointF(50, 24));
    p.drawLine(QPointF(76, 26), QPointF(82, 20));
}

// A star.
void paintValutazioni(QPainter &p, const QColor &)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Even corners lie on the outer radius and odd ones on the inner, 36 degrees apart. The
        // centre is at y 54 because the star reaches 38 up but only about 31 down, so it spans y
        // 16 to 85.
        const QPointF v = polar(QPointF(50, 54), i % 2 == 0 ? 38 : 16, -90 + i * 36);
        i == 0 ? star.moveTo(v) : star.lineTo(v);
    }
    star.closeSubpath();
    p.drawPath(star);
}

// A board on its stand, with a move drawn on it.
void paintLavagne(QPainter &p, const QColor &c)
{
    p.drawRoundedRect(QRectF(12, 14, 76, 54), 5, 5);
    p.drawLine(QPointF(34, 68), QPointF(24, 90));
    p.drawLine(QPointF(66, 68), QPointF(76, 90));
    p.setPen(line(c, 5));
    p.drawLine(QPointF(24, 28), QPointF(34, 38));
    p.drawLine(QPointF(34, 28), QPointF(24, 38));
    p.drawEllipse(QPointF(70, 48), 7, 7);
    p.drawLine(QPointF(38, 42), QPointF(60, 48));
}

// A picture with a mountain and the sun.
void paintImmagine(QPainter &p, const QColor &c)
{
    p.drawRoundedRect(QRectF(12, 18, 76, 64), 7, 7);
    p.setPen(line(c, 6));
    {
        QPainterPath hills;
        hills.moveTo(18, 76);
        hills.lineTo(40, 50);
        hills.lineTo(55, 66);
        hills.lineTo(66, 56);
        hills.lineTo(82, 76);
        p.drawPath(hills);
    }
    p.setPen(Qt::NoPen);
    // Set only after the hills are drawn: their path is open, and a brush would fill it as if it
    // were closed.
    p.setBrush(c);
    p.drawEllipse(QPointF(67, 36), 7, 7);
}

// The picture with the edges of the ones stacked behind it.
void paintGalleria(QPainter &p, const QColor &c)
{
    paintImmagine(p, c);
    // paintImmagine leaves no pen set, so the edges would not show without a new one.
    p.setPen(line(c, 5));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(22, 10), QPointF(92, 10));
    p.drawLine(QPointF(96, 14), QPointF(96, 70));
}

// A globe.
void paintVisitaci(QPainter &p, const QColor &)
{
    p.drawEllipse(QPointF(50, 50), 36, 36);
    p.drawEllipse(QRectF(34, 14, 32, 72));
    p.drawLine(QPointF(14, 50), QPointF(86, 50));
    p.drawLine(QPointF(20, 32), QPointF(80, 32));
    p.drawLine(QPointF(20, 68), QPointF(80, 68));
}

// The letter i in a ring: the ring takes the common pen, the dot and the stem are filled without
// one and so keep their exact size.
void paintInfo(QPainter &p, const QColor &c)
{
    p.drawEllipse(QPointF(50, 50), 36, 36);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(50, 32), 6, 6);
    p.drawRoundedRect(QRectF(44.5, 44, 11, 30), 3, 3);
}

// A gear.
void paintImpostazioni(QPainter &p, const QColor &c)
{
    QPainterPath gear;
    const QPointF o(50, 50);
    // Each tooth takes 32 degrees at its root and 20 at its crown, out of a step of 45. Tooth 0
    // runs from -16 to 16 and tooth 1 starts at 29; the lineTo between them draws the valley of 13
    // degrees.
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * 45.0;
        const QPointF v1 = polar(o, 30, a - 16), v2 = polar(o, 40, a - 10), v3 = polar(o, 40, a + 10),
                      v4 = polar(o, 30, a + 16);
        i == 0 ? gear.moveTo(v1) : gear.lineTo(v1);
        gear.lineTo(v2);
        gear.lineTo(v3);
        gear.lineTo(v4);
    }
    gear.closeSubpath();
    p.setPen(line(c, 6));
    p.drawPath(gear);
    p.drawEllipse(o, 12, 12);
}

// A shirt.
void paintRosa(QPainter &p, const QColor &)
{
    QPainterPath shirt;
    shirt.moveTo(38, 14);
    shirt.cubicTo(42, 24, 58, 24, 62, 14);
    shirt.lineTo(88, 28);
    shirt.lineTo(78, 46);
    shirt.lineTo(70, 42);
    shirt.lineTo(70, 86);
    shirt.lineTo(30, 86);
    shirt.lineTo(30, 42);
    shirt.lineTo(22, 46);
    shirt.lineTo(12, 28);
    shirt.closeSubpath();
    p.drawPath(shirt);
}

// The power sign.
void paintEsci(QPainter &p, const QColor &)
{
    p.drawArc(QRectF(16, 20, 68, 68), 120 * 16, -240 * 16);
    p.drawLine(QPointF(50, 12), QPointF(50, 50));
}

// A calendar sheet.
void paintCalendario(QPainter &p, const QColor &c)
{
    p.drawRoundedRect(QRectF(14, 20, 72, 66), 7, 7);
    p.drawLine(QPointF(14, 38), QPointF(86, 38));
    p.drawLine(QPointF(32, 12), QPointF(32, 26));
    p.drawLine(QPointF(68, 12), QPointF(68, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col)
            p.drawRoundedRect(QRectF(26 + col * 18, 48 + row * 16, 10, 9), 2, 2);
    }
}

void paintGiocatore(QPainter &p, const QColor &c)
{
    person(p, c, QPointF(50, 26), 1.25);
}

// A person with a whistle's cord.
void paintMister(QPainter &p, const QColor &c)
{
    person(p, c, QPointF(50, 26), 1.25);
    // Darker than the body, which is filled with c; in the same colour the cord would vanish into
    // it.
    p.setPen(line(c.darker(170), 4));
    p.drawLine(QPointF(38, 66), QPointF(50, 80));
    p.drawLine(QPointF(62, 66), QPointF(50, 80));
}

// Speed lines behind a ball.
void paintVelocita(QPainter &p, const QColor &)
{
    p.drawEllipse(QPointF(66, 50), 20, 20);
    p.drawLine(QPointF(12, 36), QPointF(36, 36));
    p.drawLine(QPointF(6, 50), QPointF(38, 50));
    p.drawLine(QPointF(12, 64), QPointF(36, 64));
}

// A lap: two arrows round a loop.
void paintResistenza(QPainter &p, const QColor &)
{
    // Angles are in sixteenths of a degree, anticlockwise from the right: the arcs cover 30 to 180
    // and 210 to 360, leaving two gaps of 30 degrees.
    p.drawArc(QRectF(16, 18, 68, 64), 30 * 16, 150 * 16);
    p.drawArc(QRectF(16, 18, 68, 64), 210 * 16, 150 * 16);
    // polar turns the other way, so -30 and 150 are the arcs' starts at 30 and 210. Radius 33 lies
    // between the ellipse's half axes of 34 and 32.
    const QPointF a = polar(QPointF(50, 50), 33, -30), b = polar(QPointF(50, 50), 33, 150);
    p.drawLine(a, a + QPointF(-14, -2));
    p.drawLine(a, a + QPointF(0, -14));
    p.drawLine(b, b + QPointF(14, 2));
    p.drawLine(b, b + QPointF(0, 14));
}

// A heart with a beat line.
void paintCuore(QPainter &p, const QColor &c)
{
    QPainterPath heart;
    heart.moveTo(50, 86);
    heart.cubicTo(10, 60, 8, 28, 30, 20);
    heart.cubicTo(42, 16, 50, 26, 50, 32);
    heart.cubicTo(50, 26, 58, 16, 70, 20);
    heart.cubicTo(92, 28, 90, 60, 50, 86);
    p.drawPath(heart);
    p.setPen(line(c, 5));
    QPainterPath beat;
    beat.moveTo(24, 50);
    beat.lineTo(40, 50);
    beat.lineTo(46, 38);
    beat.lineTo(54, 62);
    beat.lineTo(60, 50);
    beat.lineTo(76, 50);
    p.drawPath(beat);
}

// A dumbbell.
void paintForza(QPainter &p, const QColor &c)
{
    // The round caps carry the bar 3.75 past its ends, to x 24.25 and 75.75, so it joins the
    // plates, whose inner edges are at 26 and 74.
    p.drawLine(QPointF(28, 50), QPointF(72, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(14, 28, 12, 44), 3, 3);
    p.drawRoundedRect(QRectF(74, 28, 12, 44), 3, 3);
    p.drawRoundedRect(QRectF(6, 38, 8, 24), 2, 2);
    p.drawRoundedRect(QRectF(86, 38, 8, 24), 2, 2);
}

// A clipboard with lines.
void paintElenco(QPainter &p, const QColor &c)
{
    p.drawRoundedRect(QRectF(20, 16, 60, 74), 7, 7);
    p.drawLine(QPointF(38, 12), QPointF(62, 12));
    p.setPen(line(c, 6));
    for (int i = 0; i < 3; ++i) {
        // A point drawn with a round cap is a dot as wide as the pen, here 6; the rows lie at y
        // 38, 55 and 72.
        p.drawPoint(QPointF(33, 38 + i * 17));
        p.drawLine(QPointF(44, 38 + i * 17), QPointF(68, 38 + i * 17));
    }
}

// A goalkeeper's glove.
void paintPortiere(QPainter &p, const QColor &)
{
    QPainterPath glove;
    glove.moveTo(32, 88);
    glove.lineTo(30, 56);
    glove.lineTo(18, 44);
    glove.cubicTo(14, 38, 20, 32, 26, 36);
    glove.lineTo(32, 42);
    glove.lineTo(32, 20);
    glove.cubicTo(32, 12, 42, 12, 42, 20);
    glove.lineTo(42, 16);
    glove.cubicTo(42, 8, 52, 8, 52, 16);
    glove.lineTo(52, 18);
    glove.cubicTo(52, 10, 62, 10, 62, 18);
    glove.lineTo(62, 24);
    glove.cubicTo(62, 16, 72, 16, 72, 24);
    glove.lineTo(72, 60);
    glove.lineTo(68, 88);
    glove.closeSubpath();
    p.drawPath(glove);
    p.drawLine(QPointF(32, 76), QPointF(69, 76));
}

// Crosses, a circle and the arrow of a move.
void paintTattica(QPainter &p, const QColor &)
{
    p.drawLine(QPointF(14, 18), QPointF(30, 34));
    p.drawLine(QPointF(30, 18), QPointF(14, 34));
    p.drawLine(QPointF(14, 66), QPointF(30, 82));
    p.drawLine(QPointF(30, 66), QPointF(14, 82));
    p.drawEllipse(QPointF(76, 50), 11, 11);
    {
        QPainterPath move;
        move.moveTo(30, 42);
        move.cubicTo(46, 48, 50, 62, 60, 56);
        p.drawPath(move);
        p.drawLine(QPointF(60, 56), QPointF(50, 56));
        p.drawLine(QPointF(60, 56), QPointF(56, 46));
    }
}

// Players in a formation.
void paintModuli(QPainter &p, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (const QPointF &dot :
         {QPointF(50, 86), QPointF(18, 62), QPointF(39, 66), QPointF(61, 66), QPointF(82, 62), QPointF(30, 40),
          QPointF(50, 44), QPointF(70, 40), QPointF(24, 16), QPointF(50, 14), QPointF(76, 16)})
        p.drawEllipse(dot, 6.5, 6.5);
}

// The club's shield with a band across it.
void paintStemma(QPainter &p, const QColor &c)
{
    QPainterPath shield;
    shield.moveTo(50, 10);
    shield.lineTo(84, 22);
    shield.cubicTo(84, 56, 72, 76, 50, 90);
    shield.cubicTo(28, 76, 16, 56, 16, 22);
    shield.closeSubpath();
    p.drawPath(shield);
    p.save();
    // The band's corners lie outside the shield's curved sides, so the clip cuts it to shape; the
    // restore lifts the clip again for whatever is drawn next.
    p.setClipPath(shield);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({QPointF(16, 58), QPointF(84, 28), QPointF(84, 44), QPointF(16, 74)}));
    p.restore();
}

// Stacked discs.
void paintDatabase(QPainter &p, const QColor &)
{
    p.drawEllipse(QRectF(18, 12, 64, 20));
    p.drawLine(QPointF(18, 22), QPointF(18, 78));
    p.drawLine(QPointF(82, 22), QPointF(82, 78));
    // The span from 180 through 270 to 360 is the lower half of an ellipse. The last disc has its
    // middle at y 78, where the sides end.
    p.drawArc(QRectF(18, 40, 64, 20), 180 * 16, 180 * 16);
    p.drawArc(QRectF(18, 68, 64, 20), 180 * 16, 180 * 16);
}

using Painter = void (*)(QPainter &, const QColor &);

// Ties an icon to its painter. Rows are searched, not indexed, so their order need not follow the
// enum's, and two icons may share one painter, as Stagioni and Calendario do.
struct IconPainter
{
    HomeArt::Icon icon;
    Painter paint;
};

// Each icon is drawn in a 100 x 100 box, with the pen and no brush set beforehand.
constexpr IconPainter Painters[] = {
    {HomeArt::Icon::Allenamenti, paintAllenamenti},
    {HomeArt::Icon::Partite, paintPartite},
    {HomeArt::Icon::Statistiche, paintStatistiche},
    {HomeArt::Icon::Test, paintTest},
    {HomeArt::Icon::Valutazioni, paintValutazioni},
    {HomeArt::Icon::Lavagne, paintLavagne},
    {HomeArt::Icon::Galleria, paintGalleria},
    {HomeArt::Icon::Immagine, paintImmagine},
    {HomeArt::Icon::Visitaci, paintVisitaci},
    {HomeArt::Icon::Info, paintInfo},
    {HomeArt::Icon::Impostazioni, paintImpostazioni},
    {HomeArt::Icon::Rosa, paintRosa},
    {HomeArt::Icon::Esci, paintEsci},
    {HomeArt::Icon::Stagioni, paintCalendario},
    {HomeArt::Icon::Calendario, paintCalendario},
    {HomeArt::Icon::Giocatore, paintGiocatore},
    {HomeArt::Icon::Mister, paintMister},
    {HomeArt::Icon::Velocita, paintVelocita},
    {HomeArt::Icon::Resistenza, paintResistenza},
    {HomeArt::Icon::Cuore, paintCuore},
    {HomeArt::Icon::Forza, paintForza},
    {HomeArt::Icon::Elenco, paintElenco},
    {HomeArt::Icon::Portiere, paintPortiere},
    {HomeArt::Icon::Tattica, paintTattica},
    {HomeArt::Icon::Moduli, paintModuli},
    {HomeArt::Icon::Stemma, paintStemma},
    {HomeArt::Icon::Database, paintDatabase},
};

// The pen and brush are set anew on each call, since the painters count on them. An icon without a
// row in Painters draws nothing and reports nothing, so a new enum value needs a row too.
void draw(QPainter &p, HomeArt::Icon icon, const QColor &c)
{
    p.setPen(line(c));
    p.setBrush(Qt::NoBrush);
    for (const IconPainter &painter : Painters) {
        if (painter.icon == icon) {
            painter.paint(p, c);
            return;
        }
    }
}
} // namespace

QColor HomeArt::frame()
{
    return OrvaldaStyle::color(OrvaldaStyle::Color::Dark);
}

QColor HomeArt::raised()
{
    return OrvaldaStyle::color(OrvaldaStyle::Color::DarkRaised);
}

QColor HomeArt::raisedPressed()
{
    return OrvaldaStyle::color(OrvaldaStyle::Color::Primary);
}

QColor HomeArt::mutedOnFrame()
{
    return QColor(0xb4, 0xc3, 0xd3);
}

void HomeArt::paintIcon(QPainter &p, Icon icon, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(box.width(), box.height());
    // Takes the largest square centred in the box. For a 60 x 40 box at (10, 20) the side is 40,
    // the origin moves to (20, 20) and the scale is 0.4, so the icon's point (50, 50) lands on the
    // box's centre (40, 40). Translating first keeps the offset itself unscaled.
    p.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    p.scale(side / 100.0, side / 100.0);
    draw(p, icon, color);
    p.restore();
}

void HomeArt::paintPitch(QPainter &p, const QRectF &area, qreal shade)
{
    p.save();
    // Clipped while area still is in the caller's coordinates, before the translation and the
    // scale.
    p.setClipRect(area);
    p.translate(area.topLeft());
    // Width and height scale separately, so an area of another shape than the stage stretches the
    // pitch instead of leaving a margin.
    p.scale(area.width() / OrvaldaStyle::STAGE_WIDTH, area.height() / OrvaldaStyle::STAGE_HEIGHT);
    ShellArt::paintGrass(p);
    ShellArt::paintLines(p);
    ShellArt::paintShade(p, shade);
    p.restore();
}

void HomeArt::paintCard(QPainter &p, const QRectF &card, Icon icon, const QString &title)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A soft shadow beneath the card.
    for (int i = 1; i <= 6; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 12));
        // Each pass grows by i and sits 4 lower, so the last reaches 10 below the card but only 2
        // above it. The faint layers add up near the card and thin out away from it, which gives
        // the soft edge.
        p.drawRoundedRect(card.adjusted(-i, -i + 4, i, i + 4), 20 + i, 20 + i);
    }
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Surface));
    p.drawRoundedRect(card, 20, 20);

    // The offset of (84 - 52) / 2 + 4 = 20 puts the badge's centre 46 below the card's top, level
    // with the middle of the title's rectangle.
    const QRectF badge(card.left() + 28, card.top() + (CARD_HEADER - 52) / 2.0 + 4, 52, 52);
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Primary));
    p.drawEllipse(badge);
    paintIcon(p, icon, badge.adjusted(12, 12, -12, -12), OrvaldaStyle::color(OrvaldaStyle::Color::TextOnDark));

    p.setFont(OrvaldaStyle::sansFont(OrvaldaStyle::TITLE_PX + 2, true));
    p.setPen(OrvaldaStyle::color(OrvaldaStyle::Color::Text));
    p.drawText(QRectF(badge.right() + 18, card.top() + 4, card.width() - 140, CARD_HEADER), Qt::AlignVCenter, title);
    p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::SurfaceAlt), 2));
    p.drawLine(QPointF(card.left() + 24, card.top() + CARD_HEADER + 4),
               QPointF(card.right() - 24, card.top() + CARD_HEADER + 4));
    p.restore();
}

void HomeArt::paintPanel(QPainter &p, const QRectF &card, const QString &title)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Border), 1));
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Surface));
    // Half a pixel in, the 1 px border of a card at whole coordinates falls on whole pixels and
    // stays inside the card.
    p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 22, 22);
    p.setFont(OrvaldaStyle::sansFont(OrvaldaStyle::TITLE_PX, true));
    p.setPen(OrvaldaStyle::color(OrvaldaStyle::Color::Primary));
    p.drawText(QRectF(card.left() + 28, card.top() + 22, card.width() - 56, 44), Qt::AlignLeft | Qt::AlignVCenter,
               title);
    p.restore();
}

/*
 * Paints report pieces straight through the caller's QPainter. The heading, the table and the
 * shirt number all send their strings through text(), which sets font and pen afresh each time,
 * while the shapes set their own pen and brush before drawing. Nothing here saves or restores the
 * painter, so pen, brush, font and antialiasing stay changed after a call. Heading positions are
 * fixed in page units; the other pieces scale to the rectangle or size given.
 */
#include "ReportArt.h"

#include "ReportPalette.h"
#include "styles/OrvaldaStyle.h"

#include <QPainter>
#include <QPainterPath>

using P = ReportPalette;

void ReportArt::text(QPainter &p, const QRectF &r, const QString &s, int px, const QColor &c, bool bold, int flags)
{
    // The font goes in first because fontMetrics() below measures with the painter's current font.
    p.setFont(OrvaldaStyle::sansFont(px, bold));
    p.setPen(c);
    p.drawText(r, flags | Qt::TextSingleLine, p.fontMetrics().elidedText(s, Qt::ElideRight, int(r.width())));
}

void ReportArt::heading(QPainter &p, const ReportHeading &h)
{
    // The page is used down to y = 192: band to 118, gold to 124, title from 138 to 186, rule at
    // 190. Content placed below has to start under that.
    p.fillRect(QRectF(0, 0, 1280, 118), P::Club);
    p.fillRect(QRectF(0, 118, 1280, 6), P::Gold);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(P::ClubLight);
    p.drawEllipse(QRectF(36, 17, 84, 84));
    text(p, QRectF(36, 17, 84, 84), h.sigla, 44, Qt::white, true, Qt::AlignCenter);
    // The left column ends at 784 and the right one starts at 800, so a long club name is cut
    // short before it can reach the coach's.
    text(p, QRectF(144, 18, 640, 46), h.societa, 36, Qt::white, true);
    text(p, QRectF(144, 64, 640, 34), h.categoria + QStringLiteral("  ·  Stagione ") + h.stagione, 24, P::OnClub);
    text(p, QRectF(800, 18, 444, 46), QStringLiteral("Mister ") + h.mister, 26, Qt::white, true,
         Qt::AlignRight | Qt::AlignVCenter);
    text(p, QRectF(800, 64, 444, 34), h.right, 22, P::OnClub, false, Qt::AlignRight | Qt::AlignVCenter);
    text(p, QRectF(40, 138, 1200, 48), h.title, 34, P::Ink, true);
    p.fillRect(QRectF(40, 190, 1200, 2), P::Rule);
}

ReportTableColours ReportTableColours::palette()
{
    // The values follow the member order head, headText, band, ink, rule. All are colours, so a
    // swapped pair would still compile.
    return {P::Away, Qt::white, P::Band, P::Ink, P::Rule};
}

qreal ReportArt::tableRowHeight(const QRectF &area, int rows)
{
    // The extra 1 is the heading row. An area 460 high gives 46 for 9 rows and 23 for 19; with few
    // rows the cap of 46 leaves the bottom of the area empty.
    return qMin<qreal>(46, area.height() / (rows + 1));
}

void ReportArt::table(QPainter &p, const QRectF &area, const QStringList &columns, const QList<qreal> &widths, int rows,
                      const std::function<QString(int row, int col)> &cell)
{
    table(p, area, columns, widths, rows, cell, ReportTableColours::palette());
}

// Widths are shares, not pixels: each is divided by their sum, so {1, 3} over 800 gives columns of
// 200 and 600. There must be a width for each column. The callback is asked row by row, left to
// right, with both indexes from 0.
void ReportArt::table(QPainter &p, const QRectF &area, const QStringList &columns, const QList<qreal> &widths, int rows,
                      const std::function<QString(int row, int col)> &cell, const ReportTableColours &colours)
{
    const qreal rowH = tableRowHeight(area, rows);
    qreal total = 0;
    for (qreal w : widths)
        total += w;
    // Left edge of column c, from the shares before it: with {1, 3}, left 40 and width 800, column
    // 1 starts at 240.
    auto colX = [&](int c) {
        qreal x = area.left();
        for (int i = 0; i < c; ++i)
            x += widths.at(i) / total * area.width();
        return x;
    };
    p.fillRect(QRectF(area.left(), area.top(), area.width(), rowH), colours.head);
    // Text starts 12 inside its column and stops 4 short of the next, so neighbours never touch.
    // Its size follows the row: 20 px at a height of 46, 10 at 23.
    for (int c = 0; c < columns.size(); ++c)
        text(p, QRectF(colX(c) + 12, area.top(), widths.at(c) / total * area.width() - 16, rowH), columns.at(c),
             int(rowH * 0.44), colours.headText, true);
    for (int r = 0; r < rows; ++r) {
        const qreal y = area.top() + rowH * (r + 1);
        // Odd rows get the band; even ones keep whatever is already on the page.
        if (r % 2)
            p.fillRect(QRectF(area.left(), y, area.width(), rowH), colours.band);
        for (int c = 0; c < columns.size(); ++c)
            text(p, QRectF(colX(c) + 12, y, widths.at(c) / total * area.width() - 16, rowH), cell(r, c),
                 int(rowH * 0.44), colours.ink);
    }
    // The frame comes last so that no row fill covers it, and without a brush, as a brush left on
    // the painter would paint over the whole table.
    p.setPen(QPen(colours.rule, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(area.left(), area.top(), area.width(), rowH * (rows + 1)));
}

void ReportArt::shirt(QPainter &p, QPointF c, qreal size, const QColor &colour, int number)
{
    // All offsets are in half sizes from the centre. The sleeves reach 1.05 of them, so a shirt of
    // size 100 is 105 wide before its outline.
    const qreal s = size / 2;
    QPainterPath path;
    path.moveTo(c.x() - s * 0.45, c.y() - s);
    path.lineTo(c.x() - s, c.y() - s * 0.7);
    path.lineTo(c.x() - s * 1.05, c.y() - s * 0.15);
    path.lineTo(c.x() - s * 0.68, c.y() - s * 0.2);
    path.lineTo(c.x() - s * 0.68, c.y() + s);
    path.lineTo(c.x() + s * 0.68, c.y() + s);
    path.lineTo(c.x() + s * 0.68, c.y() - s * 0.2);
    path.lineTo(c.x() + s * 1.05, c.y() - s * 0.15);
    path.lineTo(c.x() + s, c.y() - s * 0.7);
    path.lineTo(c.x() + s * 0.45, c.y() - s);
    // The curve closes the outline at its starting point and dips the neckline by 0.2 of the half
    // size.
    path.quadTo(c.x(), c.y() - s * 0.6, c.x() - s * 0.45, c.y() - s);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, size * 0.05));
    p.setBrush(colour);
    p.drawPath(path);
    if (number < 1)
        return;
    // The number's box is centred a quarter of the half size below the middle, on the chest rather
    // than the collar.
    text(p, QRectF(c.x() - s, c.y() - s * 0.4, 2 * s, s * 1.3), QString::number(number), int(size * 0.38), Qt::white,
         true, Qt::AlignCenter);
}

void ReportArt::pitch(QPainter &p, const QRectF &r)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Each stripe is one unit wider than its tenth, so that fractional edges show no seam; the
    // next stripe covers the overlap.
    for (int i = 0; i < 10; ++i)
        p.fillRect(QRectF(r.left() + r.width() * i / 10, r.top(), r.width() / 10 + 1, r.height()),
                   i % 2 ? P::Grass : P::GrassDark);
    const qreal m = r.height() * 0.05;
    const QRectF field = r.adjusted(m, m, -m, -m);
    p.setPen(QPen(QColor(255, 255, 255, 220), r.height() * 0.008 + 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(field);
    p.drawLine(QPointF(field.center().x(), field.top()), QPointF(field.center().x(), field.bottom()));
    const qreal rad = field.height() * 0.15;
    p.drawEllipse(field.center(), rad, rad);
    // Depths come from the field's width and spans from its height: a 900 by 450 field gets boxes
    // 135 deep and 247.5 high.
    const qreal boxW = field.width() * 0.15, boxH = field.height() * 0.55;
    p.drawRect(QRectF(field.left(), field.center().y() - boxH / 2, boxW, boxH));
    p.drawRect(QRectF(field.right() - boxW, field.center().y() - boxH / 2, boxW, boxH));
    const qreal smallW = field.width() * 0.055, smallH = field.height() * 0.26;
    p.drawRect(QRectF(field.left(), field.center().y() - smallH / 2, smallW, smallH));
    p.drawRect(QRectF(field.right() - smallW, field.center().y() - smallH / 2, smallW, smallH));
}

void ReportArt::smallPitch(QPainter &p, const QRectF &r)
{
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRectF(r.left() + r.width() * i / 8, r.top(), r.width() / 8 + 1, r.height()),
                   i % 2 ? P::Grass : P::GrassDark);
    const qreal m = r.height() * 0.05;
    const QRectF field = r.adjusted(m, m, -m, -m);
    p.setPen(QPen(QColor(255, 255, 255, 220), r.height() * 0.008 + 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(field);
    p.drawLine(QPointF(field.center().x(), field.top()), QPointF(field.center().x(), field.bottom()));
    const qreal rad = field.height() * 0.12;
    p.drawEllipse(field.center(), rad, rad);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(field.center(), 3, 3);
    // The brush goes off again, or the area outlines below would be filled.
    p.setBrush(Qt::NoBrush);
    // The areas: a quarter circle from each post joined by a straight line.
    const qreal area = field.height() * 0.24, post = field.height() * 0.05;
    const qreal cy = field.center().y();
    // gx is the goal line and dir points into the field, so one body draws both ends.
    for (const bool left : {true, false}) {
        const qreal gx = left ? field.left() : field.right();
        const qreal dir = left ? 1 : -1;
        QPainterPath path;
        path.moveTo(gx, cy - post - area);
        // Angles run anticlockwise from three o'clock. Both ends start at the top, then the left
        // turns clockwise and the right anticlockwise, each into the field. With a field 500 high
        // the area is 120 deep and 290 long.
        path.arcTo(QRectF(gx - area, cy - post - area, 2 * area, 2 * area), left ? 90 : 90, left ? -90 : 90);
        path.lineTo(gx + dir * area, cy + post);
        path.arcTo(QRectF(gx - area, cy + post - area, 2 * area, 2 * area), left ? 0 : 180, left ? -90 : 90);
        p.drawPath(path);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QPointF(gx + dir * field.width() * 0.14, cy), 3, 3);
        p.setBrush(Qt::NoBrush);
    }
}

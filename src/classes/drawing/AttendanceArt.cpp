/*
 * Paints the bib and reason pictures of the attendance codes as shapes and supplies the words
 * beside them. Two static tables tie each code to its word and colour, and the lookups scan them.
 * casacca and motivo fit a box of fixed proportions into the caller's rectangle and place their
 * points in unit coordinates through at, so the pictures scale with it. The pixmap methods run the
 * same painting on a transparent canvas.
 */
#include "AttendanceArt.h"

#include "Symbols.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Width to height of the bib and its box.
constexpr qreal BibAspect = 0.86;

// Fill of the "no bib" choice, and also of any code missing from the table.
const QColor NoBib{0xff, 0xff, 0xff};
// Colour of the empty reason ring; it also outlines the white bib.
const QColor NoReason{0xb0, 0xbb, 0xc7};

// Largest box of the given width-to-height ratio, centred in r. Full height is tried first: for a
// ratio of 0.86, a 100 by 100 rectangle gives 86 by 100, while one 43 wide and 100 high is too
// narrow and gives 43 by 50, with 25 free above and below.
QRectF fitted(const QRectF &r, qreal aspect)
{
    qreal h = r.height();
    qreal w = h * aspect;
    if (w > r.width()) {
        w = r.width();
        h = w / aspect;
    }
    return QRectF(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
}

// A point of the unit box (0..1 both ways) in the box b.
QPointF at(const QRectF &b, qreal x, qreal y)
{
    return QPointF(b.left() + x * b.width(), b.top() + y * b.height());
}

} // namespace

const QList<AttendanceArt::Casacca> &AttendanceArt::casacche()
{
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const QList<Casacca> table{
        {Symbols::CASACCA_ROSSA, "Rossa", QColor(0xd3, 0x2f, 0x2f)},
        {Symbols::CASACCA_GIALLA, "Gialla", QColor(0xf6, 0xc3, 0x1c)},
        {Symbols::CASACCA_BLU, "Blu", QColor(0x1e, 0x5f, 0xb4)},
        {Symbols::CASACCO_ARANCIO, "Arancione", QColor(0xf5, 0x7c, 0x00)},
        {Symbols::CASACCA_NO, "Nessuna", NoBib},
    };
    return table;
}

const QList<AttendanceArt::Motivo> &AttendanceArt::motivi()
{
    static const QList<Motivo> table{
        {Symbols::MOTIVO_IN, "Infortunio", QColor(0xc6, 0x28, 0x28)},
        {Symbols::MOTIVO_PF, "Problemi fisici", QColor(0x7b, 0x1f, 0xa2)},
        {Symbols::MOTIVO_SL, "Scuola o lavoro", QColor(0x15, 0x65, 0xc0)},
        {Symbols::MOTIVO_G, "Giustificato", QColor(0x2e, 0x7d, 0x32)},
        {Symbols::MOTIVO_NG, "Non giustificato", QColor(0x37, 0x47, 0x4f)},
        {Symbols::MOTIVO_X, "Nessun motivo", NoReason},
    };
    return table;
}

// Relies on the bib codes being consecutive from CASACCA_ROSSA to CASACCO_ARANCIO; a new bib
// outside that range would get the neutral edge.
bool AttendanceArt::hasCasacca(int code)
{
    return code >= Symbols::CASACCA_ROSSA && code <= Symbols::CASACCO_ARANCIO;
}

// Reason codes are negative, so MOTIVO_NG at -5 is the lower bound and MOTIVO_IN at -1 the upper
// one.
bool AttendanceArt::hasMotivo(int code)
{
    return code >= Symbols::MOTIVO_NG && code <= Symbols::MOTIVO_IN;
}

// A code missing from the table gives a null string, which is also empty.
QString AttendanceArt::parolaCasacca(int code)
{
    for (const Casacca &c : casacche()) {
        if (c.code == code)
            return QString::fromUtf8(c.parola);
    }
    return QString();
}

QString AttendanceArt::parolaMotivo(int code)
{
    for (const Motivo &m : motivi()) {
        if (m.code == code)
            return QString::fromUtf8(m.parola);
    }
    return QString();
}

QString AttendanceArt::testoMotivo(int code)
{
    const QString tag = Symbols::STR_MOTIVO(code);
    // Without a tag the two separating spaces are dropped as well, so the word does not start with
    // blanks.
    return tag.isEmpty() ? parolaMotivo(code) : tag + QStringLiteral("  ") + parolaMotivo(code);
}

void AttendanceArt::casacca(QPainter &p, const QRectF &r, int code)
{
    QColor fill = NoBib;
    for (const Casacca &c : casacche()) {
        if (c.code == code)
            fill = c.colore;
    }
    const QRectF b = fitted(r, BibAspect);
    // A training vest: two shoulder straps around a round neck, deep armholes, straight sides.
    QPainterPath vest;
    // Runs from the left strap across the neck, down the right side and back up the left. A
    // quadratic curve goes only halfway towards its control point: the neck aims at 0.26 from ends
    // at 0.03, so its lowest point is at 0.145.
    vest.moveTo(at(b, 0.30, 0.03));
    vest.quadTo(at(b, 0.50, 0.26), at(b, 0.70, 0.03));
    vest.lineTo(at(b, 0.85, 0.06));
    vest.quadTo(at(b, 0.78, 0.32), at(b, 0.96, 0.42));
    vest.lineTo(at(b, 0.97, 0.97));
    vest.lineTo(at(b, 0.03, 0.97));
    vest.lineTo(at(b, 0.04, 0.42));
    vest.quadTo(at(b, 0.22, 0.32), at(b, 0.15, 0.06));
    vest.closeSubpath();

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Real bibs get a darker shade of their own colour; "no bib" and unknown codes get the neutral
    // grey.
    const QColor edge = code == Symbols::CASACCA_NO || !hasCasacca(code) ? NoReason : fill.darker(145);
    // The outline is 5% of the width but at least 1.5: a bib 60 wide gets 3, one 20 wide would get
    // 1 and is raised to 1.5.
    p.setPen(QPen(edge, qMax<qreal>(1.5, b.width() * 0.05), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(vest);
    // The hem, in the vest's own colour a shade darker.
    p.setPen(QPen(edge, qMax<qreal>(1.0, b.width() * 0.035)));
    p.drawLine(at(b, 0.06, 0.84), at(b, 0.94, 0.84));
    p.restore();
}

void AttendanceArt::motivo(QPainter &p, const QRectF &r, int code)
{
    QColor fill = NoReason;
    for (const Motivo &m : motivi()) {
        if (m.code == code)
            fill = m.colore;
    }
    // A square, one unit smaller on each side to leave room for the smoothed edge of the disc.
    const QRectF b = fitted(r, 1.0).adjusted(1, 1, -1, -1);
    const qreal w = b.width();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // "No reason" and unknown codes end here with a dashed ring. This early return needs its own
    // restore to match the save above.
    if (!hasMotivo(code)) {
        p.setPen(QPen(fill, qMax<qreal>(1.5, w * 0.07), Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // Half of the 7% pen falls outside the ellipse, that is 3.5% of the width, so the 4% inset
        // keeps the ring within b.
        p.drawEllipse(b.adjusted(w * 0.04, w * 0.04, -w * 0.04, -w * 0.04));
        p.restore();
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(b);

    const QPen stroke(Qt::white, w * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (code) {
    case Symbols::MOTIVO_IN: // injury: the first-aid cross
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Two bars, each 0.20 by 0.56 of the box, crossing at its centre.
        p.drawRect(QRectF(at(b, 0.40, 0.22), at(b, 0.60, 0.78)));
        p.drawRect(QRectF(at(b, 0.22, 0.40), at(b, 0.78, 0.60)));
        break;
    case Symbols::MOTIVO_PF: { // physical trouble: a thermometer
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(at(b, 0.42, 0.18), at(b, 0.58, 0.66)), w * 0.08, w * 0.08);
        p.drawEllipse(QRectF(at(b, 0.36, 0.56), at(b, 0.64, 0.84)));
        // The column and bulb in the disc's colour go on top of the white shapes, so they have to
        // be painted after them.
        p.setBrush(fill);
        p.drawRect(QRectF(at(b, 0.475, 0.36), at(b, 0.525, 0.62)));
        p.drawEllipse(QRectF(at(b, 0.44, 0.64), at(b, 0.56, 0.76)));
        break;
    }
    case Symbols::MOTIVO_SL: { // school or work: an open book
        p.setPen(QPen(Qt::white, w * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        QPainterPath left;
        left.moveTo(at(b, 0.48, 0.34));
        left.quadTo(at(b, 0.36, 0.26), at(b, 0.20, 0.30));
        left.lineTo(at(b, 0.20, 0.70));
        left.quadTo(at(b, 0.36, 0.66), at(b, 0.48, 0.74));
        left.closeSubpath();
        // Mirror image of the left page about the middle: 0.48 becomes 0.52 and 0.20 becomes 0.80.
        QPainterPath right;
        right.moveTo(at(b, 0.52, 0.34));
        right.quadTo(at(b, 0.64, 0.26), at(b, 0.80, 0.30));
        right.lineTo(at(b, 0.80, 0.70));
        right.quadTo(at(b, 0.64, 0.66), at(b, 0.52, 0.74));
        right.closeSubpath();
        p.drawPath(left);
        p.drawPath(right);
        break;
    }
    case Symbols::MOTIVO_G: { // justified: a tick
        p.setPen(stroke);
        p.setBrush(Qt::NoBrush);
        QPainterPath tick;
        tick.moveTo(at(b, 0.28, 0.52));
        tick.lineTo(at(b, 0.44, 0.68));
        tick.lineTo(at(b, 0.73, 0.34));
        p.drawPath(tick);
        break;
    }
    case Symbols::MOTIVO_NG: // not justified: a cross
        p.setPen(stroke);
        p.drawLine(at(b, 0.32, 0.32), at(b, 0.68, 0.68));
        p.drawLine(at(b, 0.68, 0.32), at(b, 0.32, 0.68));
        break;
    // Other codes were turned away by hasMotivo, so a new reason within its range but without a
    // case here would show as a plain disc.
    default:
        break;
    }
    p.restore();
}

QPixmap AttendanceArt::casaccaPixmap(int code, const QSize &size)
{
    QPixmap pixmap(size);
    // A new pixmap has undefined content, so it is cleared before the picture is painted.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    casacca(p, QRectF(QPointF(0, 0), size), code);
    return pixmap;
}

QPixmap AttendanceArt::motivoPixmap(int code, const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    motivo(p, QRectF(QPointF(0, 0), size), code);
    return pixmap;
}

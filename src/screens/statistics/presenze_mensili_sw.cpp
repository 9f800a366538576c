/*
 * Keeps a month of attendance as rows of plain cell looks and paints them in one pass. The look
 * fixes how many rows there are, and choosing it wipes every name and day, so a caller sets the
 * look first and then fills names, days and month. Letters from outside become a cell look in
 * cellLook, and halvesOf turns that look back into one or two coloured halves when the grid is
 * painted. Each setter that changes something asks for a repaint, and the column and row sizes are
 * worked out anew from the widget's current size.
 */
#include "presenze_mensili_sw.h"

#include "drawing/ReportPalette.h"
#include "widgets/ReportLook.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
// Must stay in rising order, with one entry for each look, because lookFor returns the first entry
// that is large enough.
constexpr int Rows[presenze_mensili_sw::LOOKS] = {22, 28, 34, 40};
const QColor &presentColour()
{
    return ReportPalette::ClubLight;
}
const QColor &absentColour()
{
    return ReportPalette::Home;
}
// The two trainings of each look, 'P' or 'A' ('\0' for none).
struct Halves
{
    char first, second;
};
// The first letter decides whether a cell is painted at all and the second whether it is split, so
// a look with one training must put its letter first.
Halves halvesOf(int look)
{
    switch (look) {
    case presenze_mensili_sw::P:
        return {'P', '\0'};
    case presenze_mensili_sw::PA:
        return {'P', 'A'};
    case presenze_mensili_sw::PP:
        return {'P', 'P'};
    case presenze_mensili_sw::A:
        return {'A', '\0'};
    case presenze_mensili_sw::AP:
        return {'A', 'P'};
    case presenze_mensili_sw::AA:
        return {'A', 'A'};
    default:
        return {'\0', '\0'};
    }
}
} // namespace

presenze_mensili_sw::presenze_mensili_sw(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("presenze_mensili_sw"));
    // Mouse events pass through the grid to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Fills the rows at once: rowHeight divides by their number, and m_rows starts out empty.
    setLook(1);
}

int presenze_mensili_sw::rowsOf(int look)
{
    // A look outside 1 to 4 is pulled to the nearest one, so 0 gives 22 rows and 9 gives 40.
    return Rows[qBound(1, look, LOOKS) - 1];
}

int presenze_mensili_sw::lookFor(int players)
{
    // With 23 players the 22 rows of look 1 are too few and look 2 is returned. The last look is
    // not tested, so it also answers for more than 40 players.
    for (int look = 1; look < LOOKS; ++look) {
        if (players <= Rows[look - 1])
            return look;
    }
    return LOOKS;
}

int presenze_mensili_sw::cellLook(const QString &code)
{
    if (code.isEmpty())
        return NESSUNO;
    // "PAP" becomes "PP" and "PPA" becomes "PA"; codes of one or two letters are looked up as they
    // are.
    const QString key = code.size() > 2 ? QString(code.front()) + code.back() : code;
    static const QHash<QString, int> looks = {{QStringLiteral("P"), P},   {QStringLiteral("PA"), PA},
                                              {QStringLiteral("PP"), PP}, {QStringLiteral("A"), A},
                                              {QStringLiteral("AP"), AP}, {QStringLiteral("AA"), AA}};
    return looks.value(key, NESSUNO);
}

void presenze_mensili_sw::setLook(int look)
{
    m_look = qBound(1, look, LOOKS);
    // The rows are rebuilt even when the look stays the same, which is what clear() relies on.
    m_rows = QList<Row>(rowsOf(m_look), Row{QString(), QList<int>(DAYS, NESSUNO)});
    update();
}

void presenze_mensili_sw::clear()
{
    setLook(m_look);
}

void presenze_mensili_sw::setMonth(const QDate &first)
{
    m_first = first;
    update();
}

void presenze_mensili_sw::setNome(int k, const QString &nome)
{
    if (k < 1 || k > m_rows.size())
        return;
    m_rows[k - 1].nome = nome;
    update();
}

QString presenze_mensili_sw::nome(int k) const
{
    return k >= 1 && k <= m_rows.size() ? m_rows.at(k - 1).nome : QString();
}

void presenze_mensili_sw::setDay(int k, int d, int look)
{
    if (k < 1 || k > m_rows.size() || d < 1 || d > DAYS)
        return;
    // A look outside the enum is pulled into 1 to 7, so stored cells always hold a value of Cell.
    m_rows[k - 1].days[d - 1] = qBound(int(NESSUNO), look, int(AA));
    update();
}

int presenze_mensili_sw::day(int k, int d) const
{
    if (k < 1 || k > m_rows.size() || d < 1 || d > DAYS)
        return NESSUNO;
    return m_rows.at(k - 1).days.at(d - 1);
}

void presenze_mensili_sw::setTemplate(int templateLook)
{
    m_template = templateLook;
    update();
}

qreal presenze_mensili_sw::columnWidth() const
{
    // Dividing as qreal keeps the fraction. At a width of 1000 a column is 786 / 31, about 25.35;
    // whole columns of 25 would leave 11 points unused at the right edge.
    return (width() - NAME_WIDTH) / qreal(DAYS);
}

qreal presenze_mensili_sw::rowHeight() const
{
    return (height() - HEAD_HEIGHT) / qreal(m_rows.size());
}

QRect presenze_mensili_sw::daysFrom(int d) const
{
    const qreal x = NAME_WIDTH + (d - 1) * columnWidth();
    // The rectangle is rounded outwards to whole pixels, so no strip of a column is left out, and
    // moved by pos() into the parent's coordinates, where a sibling widget can use it directly.
    return QRectF(x, 0, width() - x, height()).toAlignedRect().translated(pos());
}

void presenze_mensili_sw::paintEvent(QPaintEvent *)
{
    // Monday comes first, to match QDate::dayOfWeek(), which counts from 1 for Monday to 7 for
    // Sunday.
    static const QString Weekdays[7] = {"L", "M", "M", "G", "V", "S", "D"};
    const ReportLook &l = ReportLook::of(m_template);
    QPainter p(this);
    const qreal cw = columnWidth(), rh = rowHeight();
    const int rows = int(m_rows.size());

    // Heads: the day and its weekday, Sundays in the accent.
    p.fillRect(QRectF(0, 0, width(), HEAD_HEIGHT), l.head);
    QFont f = font();
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(l.headText);
    p.drawText(QRectF(10, 0, NAME_WIDTH - 10, HEAD_HEIGHT), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Giocatore"));
    QFont small = f;
    small.setPixelSize(10);
    small.setBold(false);
    for (int d = 1; d <= DAYS; ++d) {
        const QRectF col(NAME_WIDTH + (d - 1) * cw, 0, cw, HEAD_HEIGHT);
        const QDate date = m_first.isValid() ? m_first.addDays(d - 1) : QDate();
        // The month is compared because the heads always run to 31. In a February of 28 days, head
        // 29 falls on 1 March, so it gets its number but no weekday and no Sunday accent.
        const bool sunday = date.isValid() && date.month() == m_first.month() && date.dayOfWeek() == Qt::Sunday;
        if (sunday)
            p.fillRect(col.adjusted(1, 0, 0, 0), l.accent);
        p.setPen(l.headText);
        p.setFont(f);
        p.drawText(col.adjusted(0, 2, 0, -12), Qt::AlignCenter, QString::number(d));
        if (date.isValid() && date.month() == m_first.month()) {
            p.setFont(small);
            p.drawText(col.adjusted(0, HEAD_HEIGHT - 14, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                       Weekdays[date.dayOfWeek() - 1]);
        }
    }

    // Rows: banded, the short name, then the cells.
    QFont name = font();
    // The text follows the row height within limits: a row 20 high gives 12 pixels, and very low
    // or very high rows stop at 11 and 16.
    name.setPixelSize(qBound(11, int(rh * 0.62), 16));
    QFont letter = name;
    letter.setBold(true);
    letter.setPixelSize(qBound(8, int(rh * 0.5), 13));
    // In smaller cells the letters would not fit, and the colour alone tells present from absent.
    const bool letters = rh >= 15 && cw >= 26;
    for (int k = 0; k < rows; ++k) {
        const qreal y = HEAD_HEIGHT + k * rh;
        if (k % 2 == 1)
            p.fillRect(QRectF(0, y, width(), rh), l.row);
        // The letters of the previous row may have left the pen white and the font bold, so both
        // are set again for each row.
        p.setPen(l.ink);
        p.setFont(name);
        const QRectF nameBox(8, y, NAME_WIDTH - 12, rh);
        p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(m_rows.at(k).nome, Qt::ElideRight, int(nameBox.width())));
        p.setFont(letter);
        for (int d = 0; d < DAYS; ++d) {
            const Halves h = halvesOf(m_rows.at(k).days.at(d));
            if (!h.first)
                continue;
            // The inset leaves the row's band and the rules visible around the coloured cell.
            const QRectF cell = QRectF(NAME_WIDTH + d * cw, y, cw, rh).adjusted(2, 2, -1, -1);
            auto half = [&](const QRectF &r, char c) {
                p.fillRect(r, c == 'P' ? presentColour() : absentColour());
                if (letters) {
                    p.setPen(Qt::white);
                    p.drawText(r, Qt::AlignCenter, QString(QLatin1Char(c)));
                }
            };
            if (!h.second) {
                half(cell, h.first);
            } else {
                // The halves are equal with a gap of one point between them: a cell 25 wide has
                // its middle at 12.5, so the first half covers 0 to 12 and the second 13 to 25.
                const qreal mid = cell.width() / 2;
                half(QRectF(cell.x(), cell.y(), mid - 0.5, cell.height()), h.first);
                half(QRectF(cell.x() + mid + 0.5, cell.y(), cell.width() - mid - 0.5, cell.height()), h.second);
            }
        }
    }

    // Rules: under each row, and between the days.
    p.setPen(QPen(l.rule, 1));
    for (int k = 0; k <= rows; ++k)
        p.drawLine(QPointF(0, HEAD_HEIGHT + k * rh), QPointF(width(), HEAD_HEIGHT + k * rh));
    for (int d = 0; d <= DAYS; ++d) {
        const qreal x = NAME_WIDTH + d * cw;
        // Only the rule beside the names crosses the head; the others start below it and leave the
        // day heads unbroken.
        p.drawLine(QPointF(x, d == 0 ? 0 : HEAD_HEIGHT), QPointF(x, height()));
    }
    p.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
}

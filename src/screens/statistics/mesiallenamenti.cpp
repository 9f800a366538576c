/*
 * Paints one row of a calendar from the cells in m_giorni: a heading strip, then 31 day cells with
 * two slots each. Cells are changed through the reference that giorno() returns, which schedules
 * no repaint, so refresh() has to follow. The name, template and clear() functions schedule their
 * own.
 */
#include "mesiallenamenti.h"

#include "drawing/ReportPalette.h"
#include "widgets/ReportLook.h"

#include <QPainter>

namespace {
// The Sunday format of the day numbers.
const QColor SundayInk = QColor(0x17B140);
constexpr int NumberHeight = 17;
} // namespace

mesiallenamenti::mesiallenamenti(const QString &name, QWidget *parent) : QWidget(parent), m_giorni(DAYS)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void mesiallenamenti::setNome(const QString &nome)
{
    m_nome = nome;
    update();
}

presenze_assenze &mesiallenamenti::giorno(int d)
{
    // Days out of range are clamped, not refused: 0 reaches the cell of day 1 and 40 that of day
    // 31.
    return m_giorni[qBound(1, d, DAYS) - 1];
}

const presenze_assenze &mesiallenamenti::giorno(int d) const
{
    return m_giorni.at(qBound(1, d, DAYS) - 1);
}

void mesiallenamenti::clear()
{
    for (presenze_assenze &g : m_giorni)
        g.clear();
    update();
}

void mesiallenamenti::setTemplate(int templateLook)
{
    m_template = templateLook;
    update();
}

void mesiallenamenti::paintEvent(QPaintEvent *)
{
    const ReportLook &l = ReportLook::of(m_template);
    QPainter p(this);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    // The header: the month on the heading colour.
    const QRectF head(0, 0, HEADER_WIDTH, height());
    p.fillRect(head, l.head);
    QFont f = font();
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(l.headText);
    p.drawText(head, Qt::AlignCenter, m_nome);

    // Kept as a fraction so that the cells fill the row: at width 700 whole pixels would give 20 a
    // cell and leave 2 unused.
    const qreal cw = (width() - HEADER_WIDTH) / qreal(DAYS);
    QFont number = font();
    number.setPixelSize(12);
    QFont sunday = number;
    sunday.setBold(true);
    sunday.setUnderline(true);
    QFont letter = font();
    letter.setPixelSize(11);
    letter.setBold(true);
    for (int d = 0; d < DAYS; ++d) {
        const presenze_assenze &g = m_giorni.at(d);
        const QRectF cell(HEADER_WIDTH + d * cw, 0, cw, height());
        // A cell with a hidden number gets the hatching alone, without slots.
        if (!g.isNumeroVisible()) {
            p.fillRect(cell, QBrush(l.rule, Qt::BDiagPattern));
            continue;
        }
        // Font and pen are set for each cell because an absence slot leaves the letter font and
        // white behind.
        p.setFont(g.isSunday() ? sunday : number);
        p.setPen(g.isSunday() ? SundayInk : l.muted);
        p.drawText(QRectF(cell.x(), 1, cw, NumberHeight), Qt::AlignCenter, g.numero());
        // The two area side by side under the number.
        const QRectF area = QRectF(cell.x(), NumberHeight + 1, cw, height() - NumberHeight - 1).adjusted(2, 1, -2, -3);
        const qreal half = area.width() / 2;
        for (int s = 1; s <= 2; ++s) {
            // In a cell 20 wide the area is 16 and half is 8: the slots are 7 wide, at 0 and 9,
            // with 2 pixels between them.
            const QRectF r(area.x() + (s - 1) * half + (s == 2 ? 1 : 0), area.y(), half - 1, area.height());
            switch (g.look(s)) {
            case presenze_assenze::PRESENTE:
                p.fillRect(r, ReportPalette::ClubLight);
                break;
            case presenze_assenze::ASSENTE:
                p.fillRect(r, ReportPalette::Home);
                p.setFont(letter);
                p.setPen(Qt::white);
                p.drawText(r, Qt::AlignCenter, g.motivo(s));
                break;
            default:
                p.fillRect(r, l.row);
                break;
            }
        }
    }

    // Drawn after the cells, whose fills would cover the lines; 31 cells need 32 lines.
    p.setPen(QPen(l.rule, 1));
    for (int d = 0; d <= DAYS; ++d) {
        const qreal x = HEADER_WIDTH + d * cw;
        p.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
}

/*
 * Draws a fixed sheet of 50 match rows: the outer widget paints the column heads and the frame,
 * and one tall widget inside a scroll pane paints the rows. Callers write into row(k) and then
 * call refresh(), since writing alone repaints nothing. Heads and rows both take their columns
 * from columnRect(), which leaves out the scroll bar's width, so they stay aligned at any size.
 */
#include "SchedaPartiteTable.h"

#include "widgets/ReportLook.h"
#include "widgets/ScrollPane.h"

#include <QPainter>
#include <QResizeEvent>

namespace {
// Shares of the width in the order of the Column enum. They add up to StretchSum, so the last
// column ends exactly where the scroll bar begins; change both together.
constexpr int Stretch[SchedaPartiteTable::COLUMNS] = {14, 38, 9, 7, 8, 8, 8, 8};
constexpr int StretchSum = 100;
const char *const Titles[SchedaPartiteTable::COLUMNS] = {"Data",   "Partita", "Minuti", "Gol",
                                                         "Assist", "Gialli",  "Rossi",  "Voto"};

// The painted rows inside the pane.
class Rows : public QWidget
{
public:
    explicit Rows(SchedaPartiteTable *table) : QWidget(), m_table(table)
    {
        setObjectName(QStringLiteral("stati_scheda_partite"));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        const ReportLook &l = ReportLook::of(m_table->templateLook());
        QPainter p(this);
        p.fillRect(rect(), l.paper);
        QFont f = font();
        f.setPixelSize(16);
        QFont reason = f;
        reason.setItalic(true);
        // Only the rows touched by the exposed area are painted. An area from y 70 to 140 gives 70
        // / 34 = 2 and 140 / 34 = 4, so the indexes 2 to 4, which are row(3) to row(5).
        const int first = qMax(0, event->rect().top() / SchedaPartiteTable::ROW_HEIGHT);
        const int last = qMin(SchedaPartiteTable::ROWS - 1, event->rect().bottom() / SchedaPartiteTable::ROW_HEIGHT);
        for (int i = first; i <= last; ++i) {
            const stati_giocatore_partita_row &r = m_table->row(i + 1);
            const int y = i * SchedaPartiteTable::ROW_HEIGHT;
            const int h = SchedaPartiteTable::ROW_HEIGHT;
            if (i % 2 == 1)
                p.fillRect(QRect(0, y, width(), h), l.row);
            p.setPen(QPen(l.rule, 1));
            p.drawLine(0, y + h - 1, width(), y + h - 1);
            // An unused row keeps its stripe and rule, so the sheet looks ruled down to its end.
            if (r.isEmpty())
                continue;
            auto cell = [&](int column, const QString &text, int align = Qt::AlignCenter) {
                const QRect c = m_table->columnRect(column, y, h).adjusted(8, 0, -8, 0);
                p.drawText(c, align | Qt::AlignVCenter, p.fontMetrics().elidedText(text, Qt::ElideRight, c.width()));
            };
            // Two long team names share the column, each cut at its own end.
            auto teams = [&](const QString &text) {
                const QRect c = m_table->columnRect(SchedaPartiteTable::SFIDANTI, y, h).adjusted(8, 0, -8, 0);
                const QFontMetrics fm = p.fontMetrics();
                const QString dash = QStringLiteral(" - ");
                const QStringList two = text.split(dash);
                QString shown = text;
                // With 300 pixels inside the margins and a dash of 12, each name gets (300 - 12) /
                // 2 = 144. A text that does not split into exactly two names is cut once, at its
                // end, by the drawing call below.
                if (fm.horizontalAdvance(text) > c.width() && two.size() == 2) {
                    const int half = (c.width() - fm.horizontalAdvance(dash)) / 2;
                    shown = fm.elidedText(two.at(0), Qt::ElideRight, half) + dash +
                            fm.elidedText(two.at(1), Qt::ElideRight, half);
                }
                p.drawText(c, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(shown, Qt::ElideRight, c.width()));
            };
            // Font and pen are set again for each row, because a row that shows a reason leaves
            // the italic font and the muted colour behind.
            p.setFont(f);
            p.setPen(l.ink);
            cell(SchedaPartiteTable::DATA, r.data_sfida_tf);
            teams(r.sfidanti_tf);
            // The value 1 means the figures are shown; any other value is turned into a reason by
            // motivoOf().
            if (r.dati_switch == 1) {
                cell(SchedaPartiteTable::MINUTI, r.minuti_tf);
                cell(SchedaPartiteTable::GOL, r.gol_tf);
                cell(SchedaPartiteTable::ASSIST, r.assist_tf);
                cell(SchedaPartiteTable::GIALLI, r.gialli_tf);
                cell(SchedaPartiteTable::ROSSI, r.rossi_tf);
                cell(SchedaPartiteTable::VOTO, r.voto_tf);
            } else {
                // The reason over the figures' columns.
                const QRect from = m_table->columnRect(SchedaPartiteTable::MINUTI, y, h);
                const QRect to = m_table->columnRect(SchedaPartiteTable::VOTO, y, h);
                p.setFont(reason);
                p.setPen(l.muted);
                p.drawText(QRect(from.left(), y, to.right() - from.left(), h), Qt::AlignCenter,
                           stati_giocatore_partita_row::motivoOf(r.dati_switch));
            }
        }
    }

private:
    SchedaPartiteTable *m_table;
};
} // namespace

// All the rows exist from the start and the list keeps its size, so row() can hand out references
// without adding anything.
SchedaPartiteTable::SchedaPartiteTable(QWidget *parent) : QWidget(parent), m_rows(ROWS)
{
    setObjectName(QStringLiteral("stati_scheda_partita"));
    m_pane = new ScrollPane(this);
    m_pane->setObjectName(QStringLiteral("stati_scheda_partita_pane"));
    m_content = new Rows(this);
    m_pane->setSource(m_content);
}

// The number counts from 1 and is clamped: 0 gives the first row and 51 the last.
stati_giocatore_partita_row &SchedaPartiteTable::row(int k)
{
    return m_rows[qBound(1, k, ROWS) - 1];
}

const stati_giocatore_partita_row &SchedaPartiteTable::row(int k) const
{
    return m_rows.at(qBound(1, k, ROWS) - 1);
}

void SchedaPartiteTable::refresh()
{
    m_content->update();
}

// Both edges come from running totals, so rounding leaves no gap between neighbours. At a usable
// width of 950, MINUTI runs from 950 * 52 / 100 = 494 to 950 * 61 / 100 = 579, and GOL starts at
// 579.
QRect SchedaPartiteTable::columnRect(int column, int y, int height) const
{
    const int w = width() - m_pane->scrollBarWidth();
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += Stretch[c];
    const int x0 = w * left / StretchSum;
    const int x1 = w * (left + Stretch[column]) / StretchSum;
    return QRect(x0, y, x1 - x0, height);
}

// Heads and rows are separate widgets and each reads the look when it paints, so both need an
// update.
void SchedaPartiteTable::setTemplate(int templateLook)
{
    m_template = templateLook;
    update();
    m_content->update();
}

void SchedaPartiteTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_pane->setGeometry(0, HEAD, width(), height() - HEAD);
    // The rows' widget has its full height of 50 * 34 = 1700 pixels and the same width that
    // columnRect() divides. The pane is refreshed last, once both sizes are known.
    m_content->resize(width() - m_pane->scrollBarWidth(), ROWS * ROW_HEIGHT);
    m_pane->refreshPane();
}

void SchedaPartiteTable::paintEvent(QPaintEvent *)
{
    const ReportLook &l = ReportLook::of(m_template);
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), HEAD), l.head);
    QFont f = font();
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(l.headText);
    for (int c = 0; c < COLUMNS; ++c) {
        const QRect r = columnRect(c, 0, HEAD).adjusted(8, 0, -8, 0);
        p.drawText(r, (c == SFIDANTI ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                   QString::fromLatin1(Titles[c]));
    }
    p.setPen(QPen(l.rule, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the one-pixel pen on the outermost pixels, so the frame is not
    // cut at the widget's edge.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

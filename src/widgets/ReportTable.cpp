/*
 * Builds a label for each heading and cell once, in the constructor, and afterwards only places,
 * styles, shows or hides them. A change of rows, text size, template or widget size ends in
 * layoutCells(), which does that work. paintEvent() has ReportArt draw the frame and bands beneath
 * the labels, and both rely on blockRect() and rowsPerBlock(), so labels and drawing must keep
 * using the same figures. The colours come from m_template; m_look is only stored.
 */
#include "ReportTable.h"

#include "ReportLook.h"
#include "drawing/ReportArt.h"
#include "widgets/ElidingLabel.h"

#include <QPainter>

namespace {
constexpr int BlockGap = 24;
// Where ReportArt sets a cell's text within its column.
constexpr int CellLeft = 12;
constexpr int CellRight = 4;
} // namespace

ReportTable::ReportTable(const QString &name, const QList<Column> &columns, int maxRows, const CellName &cellName,
                         QWidget *parent, int blocks)
    : QWidget(parent), m_columns(columns), m_blocks(qMax(1, blocks)), m_rows(maxRows)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Headings are stored block after block: the one for column c of block b is at b * columns +
    // c, as layoutCells() reads it.
    for (int b = 0; b < m_blocks; ++b) {
        for (const Column &c : columns) {
            auto *head = new ElidingLabel(this, 16, true, Qt::white);
            head->setText(c.title);
            head->setAlignment(c.align | Qt::AlignVCenter);
            m_heads.append(head);
        }
    }
    for (int r = 0; r < maxRows; ++r) {
        QList<QLabel *> row;
        for (int c = 0; c < columns.size(); ++c) {
            auto *label = new ElidingLabel(this, 16, c == 0, Qt::black);
            label->setObjectName(cellName(r, c));
            label->setAlignment(columns.at(c).align | Qt::AlignVCenter);
            row.append(label);
        }
        m_cells.append(row);
    }
    // Comes last because layoutCells() indexes m_heads and m_cells, which the loops above fill.
    setTemplate(1);
}

int ReportTable::lookFor(int n)
{
    switch (n) {
    case 9:
        return 2;
    case 7:
        return 3;
    case 5:
        return 4;
    default:
        return 1;
    }
}

void ReportTable::setRows(int rows)
{
    m_rows = qBound(0, rows, int(m_cells.size()));
    layoutCells();
    update();
}

void ReportTable::setLook(int look, int rows)
{
    m_look = look;
    setProperty("look", look);
    setRows(rows);
}

void ReportTable::setMaxTextPx(int px)
{
    // 13 is also the lower bound of the text size in layoutCells(): a smaller maximum would hand
    // qBound() a reversed range.
    m_maxPx = qMax(13, px);
    layoutCells();
}

void ReportTable::setTemplate(int templateLook)
{
    m_template = templateLook;
    layoutCells();
    update();
}

QLabel *ReportTable::cell(int row, int column) const
{
    // The limits are the rows built, not the rows shown, so the cells of a hidden row can be
    // reached too.
    if (row < 0 || row >= m_cells.size() || column < 0 || column >= m_columns.size())
        return nullptr;
    return m_cells.at(row).at(column);
}

void ReportTable::clear()
{
    for (const QList<QLabel *> &row : std::as_const(m_cells)) {
        for (QLabel *cell : row)
            cell->clear();
    }
}

int ReportTable::rowsPerBlock() const
{
    // Rounds up, so the last block may hold fewer rows: 11 rows in 2 blocks give (11 + 1) / 2 = 6,
    // then 5. With no rows the result is still 1.
    return qMax(1, (m_rows + m_blocks - 1) / m_blocks);
}

QRectF ReportTable::blockRect(int block) const
{
    const qreal w = (width() - (m_blocks - 1) * BlockGap) / qreal(m_blocks);
    return QRectF(block * (w + BlockGap), 0, w, height());
}

void ReportTable::layoutCells()
{
    const int perBlock = rowsPerBlock();
    const qreal rowH = ReportArt::tableRowHeight(blockRect(0), perBlock);
    int total = 0;
    for (const Column &c : std::as_const(m_columns))
        total += c.stretch;
    // Long tables have low rows: their texts stay readable down to 13 px.
    const int px = qBound(13, int(rowH * 0.56), m_maxPx);
    const ReportLook &look = ReportLook::of(m_template);
    for (int b = 0; b < m_blocks; ++b) {
        const QRectF block = blockRect(b);
        qreal x = block.left();
        for (int c = 0; c < m_columns.size(); ++c) {
            const qreal w = block.width() * m_columns.at(c).stretch / total;
            // A title runs on over the untitled columns after it.
            qreal headW = w;
            // With stretches 3 and 1 and an empty second title, the first heading gets 4 shares of
            // the width, while the cells below keep to their own columns.
            for (int n = c + 1; n < m_columns.size() && m_columns.at(n).title.isEmpty(); ++n)
                headW += block.width() * m_columns.at(n).stretch / total;
            QLabel *head = m_heads.at(b * m_columns.size() + c);
            head->setGeometry(QRectF(x + CellLeft, 0, headW - CellLeft - CellRight, rowH).toRect());
            ReportLook::style(head, look.headText, px, true);
            for (int r = b * perBlock; r < qMin(m_rows, (b + 1) * perBlock); ++r) {
                QLabel *cell = m_cells.at(r).at(c);
                const qreal y = rowH * (r - b * perBlock + 1);
                cell->setGeometry(QRectF(x + CellLeft, y, w - CellLeft - CellRight, rowH).toRect());
                ReportLook::style(cell, look.ink, px, c == 0);
            }
            x += w;
        }
    }
    // Rows from m_rows on were skipped above and keep their old places while hidden; setRows()
    // lays them out again when they return.
    for (int r = 0; r < m_cells.size(); ++r) {
        for (QLabel *cell : m_cells.at(r))
            cell->setVisible(r < m_rows);
    }
}

void ReportTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCells();
}

// The table's frame, heading row and bands are ReportArt's, in the template's colours; the titles
// and the cells' texts are the labels above it, sized for the rows.
void ReportTable::paintEvent(QPaintEvent *)
{
    const ReportLook &look = ReportLook::of(m_template);
    const ReportTableColours colours{look.head, look.headText, look.row, look.ink, look.rule};
    QStringList titles;
    QList<qreal> widths;
    for (const Column &c : std::as_const(m_columns)) {
        titles << QString();
        widths << c.stretch;
    }
    QPainter p(this);
    const int perBlock = rowsPerBlock();
    // Titles and cell texts are passed empty, since the labels show them. Each block is drawn with
    // perBlock rows, even a last one with fewer to show.
    for (int b = 0; b < m_blocks; ++b)
        ReportArt::table(
            p, blockRect(b).adjusted(1, 1, -1, -1), titles, widths, perBlock, [](int, int) { return QString(); },
            colours);
}

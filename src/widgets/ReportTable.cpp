#include "ReportTable.h"

#include "ReportLook.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ElidingLabel.h"

#include <QPainter>

namespace {
constexpr int BlockGap = 24;
constexpr qreal MaxRowHeight = 46;
constexpr int CellPadding = 8;
} // namespace

ReportTable::ReportTable(const QString &name, const QList<Column> &columns, int maxRows, const CellName &cellName,
                         QWidget *parent, int blocks)
    : QWidget(parent), m_columns(columns), m_blocks(qMax(1, blocks)), m_rows(maxRows)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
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

void ReportTable::setTemplate(int templateLook)
{
    m_template = templateLook;
    const ReportLook &look = ReportLook::of(templateLook);
    for (QLabel *head : std::as_const(m_heads))
        ReportLook::style(head, look.headText);
    for (const QList<QLabel *> &row : std::as_const(m_cells)) {
        for (QLabel *cell : row)
            ReportLook::style(cell, look.ink);
    }
    update();
}

QLabel *ReportTable::cell(int row, int column) const
{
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
    return (m_rows + m_blocks - 1) / m_blocks;
}

qreal ReportTable::rowHeight() const
{
    const bool heads = !m_columns.isEmpty();
    return qMin(MaxRowHeight, height() / qreal(rowsPerBlock() + (heads ? 1 : 0)));
}

void ReportTable::layoutCells()
{
    const int perBlock = qMax(1, rowsPerBlock());
    const qreal rowH = rowHeight();
    const qreal blockW = (width() - (m_blocks - 1) * BlockGap) / qreal(m_blocks);
    int total = 0;
    for (const Column &c : std::as_const(m_columns))
        total += c.stretch;
    const int px = qBound(13, int(rowH * 0.46), 20);
    const ReportLook &look = ReportLook::of(m_template);
    for (int b = 0; b < m_blocks; ++b) {
        const qreal left = b * (blockW + BlockGap);
        qreal x = left;
        for (int c = 0; c < m_columns.size(); ++c) {
            const qreal w = blockW * m_columns.at(c).stretch / total;
            QLabel *head = m_heads.at(b * m_columns.size() + c);
            head->setGeometry(QRectF(x + CellPadding, 0, w - 2 * CellPadding, rowH).toRect());
            ReportLook::style(head, look.headText, px, true);
            for (int r = b * perBlock; r < qMin(m_rows, (b + 1) * perBlock); ++r) {
                QLabel *cell = m_cells.at(r).at(c);
                const qreal y = rowH * (r - b * perBlock + 1);
                cell->setGeometry(QRectF(x + CellPadding, y, w - 2 * CellPadding, rowH).toRect());
                ReportLook::style(cell, look.ink, px, c == 0);
            }
            x += w;
        }
    }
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

void ReportTable::paintEvent(QPaintEvent *)
{
    const ReportLook &look = ReportLook::of(m_template);
    QPainter p(this);
    const int perBlock = qMax(1, rowsPerBlock());
    const qreal rowH = rowHeight();
    const qreal blockW = (width() - (m_blocks - 1) * BlockGap) / qreal(m_blocks);
    int total = 0;
    for (const Column &c : std::as_const(m_columns))
        total += c.stretch;
    for (int b = 0; b < m_blocks; ++b) {
        const qreal left = b * (blockW + BlockGap);
        p.fillRect(QRectF(left, 0, blockW, rowH), look.head);
        for (int r = 0; r < perBlock; ++r) {
            if (r % 2)
                p.fillRect(QRectF(left, rowH * (r + 1), blockW, rowH), look.row);
        }
        p.setPen(QPen(look.rule, 1));
        qreal x = left;
        for (int c = 0; c + 1 < m_columns.size(); ++c) {
            x += blockW * m_columns.at(c).stretch / total;
            p.drawLine(QPointF(x, rowH), QPointF(x, rowH * (perBlock + 1)));
        }
        p.setPen(QPen(look.rule, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(left + 1, 1, blockW - 2, rowH * (perBlock + 1) - 2));
    }
}

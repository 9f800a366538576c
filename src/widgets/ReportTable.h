#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

// A table of a report page: a heading row and rows of one-line cells, each cell a label with a name
// of its own (the page fills it by name), drawn by ReportArt in the page's template. Its rows may be
// split into side-by-side blocks that repeat the columns (a long list in two halves). A row's cells
// that do not fit end in an ellipsis.
class ReportTable : public QWidget
{
    Q_OBJECT
public:
    struct Column
    {
        QString title;
        int stretch = 1; // share of the block's width
        Qt::Alignment align = Qt::AlignLeft;
    };
    // The name of the cell at row (0 first) and column.
    using CellName = std::function<QString(int row, int column)>;

    ReportTable(const QString &name, const QList<Column> &columns, int maxRows, const CellName &cellName,
                QWidget *parent, int blocks = 1);

    // Shows rows 0..rows-1 (at most the table's rows) and lays them out.
    void setRows(int rows);
    int rows() const { return m_rows; }
    // The table's own look, 1 to 4, kept in its "look" property, with the rows that go with it.
    void setLook(int look, int rows);
    int look() const { return m_look; }
    // The largest size of the cells' texts (20 px unless set): narrow columns want less.
    void setMaxTextPx(int px);
    // Colours of the page's template.
    void setTemplate(int templateLook);

    QLabel *cell(int row, int column) const;
    int columnCount() const { return int(m_columns.size()); }
    void clear();

    // The tables' look for a match of n players a side: 11 gives 1, 9 gives 2, 7 gives 3, 5 gives 4.
    static int lookFor(int n);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCells();
    int rowsPerBlock() const;
    QRectF blockRect(int block) const;

    QList<Column> m_columns;
    QList<QList<QLabel *>> m_cells;
    QList<QLabel *> m_heads;
    int m_blocks;
    int m_rows;
    int m_look = 1;
    int m_template = 1;
    int m_maxPx = 20;
};

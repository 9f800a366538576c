#pragma once

#include <QTableView>

class RosaModel;

// The squad editor's data grid, `lista_giocatori_grid`: 1110 by 480 points, a header row and rows
// of 55 points, texts of 20 points, one row selected at a time, nothing edited in place. The six
// columns share the width by their relative widths; the text columns paint their row by the
// player's state (CustomRowColors), the photo column with MyRendHaFoto. A tap on a header sorts by
// that column, a second tap on the same one the other way round.
class RosaGrid : public QTableView
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 1110;
    static constexpr int HEIGHT = 480;
    static constexpr int ROW_HEIGHT = 55;
    static constexpr int SCROLLBAR = 40;

    RosaGrid(RosaModel *model, QWidget *parent = nullptr);

    RosaModel *rosa() const { return m_model; }
    // The selected row, or -1.
    int selectedRow() const;
    void selectRow(int row);

    // The column sorted last and its order; -1 before any header tap.
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void headerTapped(int column);
    void fitColumns();

    RosaModel *m_model;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

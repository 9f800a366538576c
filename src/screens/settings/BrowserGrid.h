#pragma once

#include <QTableView>

class QStandardItemModel;

// The data grid of a backup browser: one row per entry, an icon column and a name column, no
// header, a touch-wide scroll bar with arrows. It names the row being pressed in its "pressedRow"
// property (read by the name cell) until the press ends, and says so when it has no rows.
class BrowserGrid : public QTableView
{
    Q_OBJECT
public:
    static constexpr int ROW_HEIGHT = 55;
    static constexpr int ICON_COLUMN = 46;
    static constexpr int NAME_COLUMN = 638;
    static constexpr int SCROLLBAR = 40;
    static constexpr int WIDTH = ICON_COLUMN + NAME_COLUMN + SCROLLBAR + 2;

    BrowserGrid(QStandardItemModel *model, const QString &emptyText, QWidget *parent);

    // Row height, column widths, scroll bar and no header.
    void applyLook();

    // The grid row at the given row number, in the grid's own coordinates (centre of the name cell).
    QPoint rowCentre(int row) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_emptyText;
};

/*
 * Sets up a read-only table over the model, with fixed rows and columns the user cannot drag.
 * Header clicks go to headerTapped(), which remembers column and direction, moves the arrow and
 * asks the model to sort. Column widths are computed from the model's weights in fitColumns(), at
 * construction and after each resize. Selection is by whole row, and -1 stands for no row in both
 * directions.
 */
#include "RosaGrid.h"

#include "RosaModel.h"
#include "styles/CustomRowColors.h"
#include "styles/MyRendHaFoto.h"
#include "styles/OrvaldaStyle.h"
#include "utils/ErrorGuard.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyle>

RosaGrid::RosaGrid(RosaModel *model, QWidget *parent) : QTableView(parent), m_model(model)
{
    setObjectName(QStringLiteral("lista_giocatori_grid"));
    setFixedSize(WIDTH, HEIGHT);
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Half a row in whole points, 55 / 2 = 27; such a step works because scrolling is per pixel.
    verticalScrollBar()->setSingleStep(ROW_HEIGHT / 2);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);

    QHeaderView *header = horizontalHeader();
    header->setFixedHeight(ROW_HEIGHT);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    // Without this the header would not emit sectionClicked.
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setCursor(Qt::PointingHandCursor);
    header->setFont(OrvaldaStyle::sansFont(CustomRowColors::TEXT_PX, true));
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { ErrorGuard::run("RosaGrid::headerTapped", [&] { headerTapped(column); }); });

    auto *righe = new CustomRowColors(this);
    setItemDelegate(righe);
    // A column's delegate takes precedence over the general one set just before.
    setItemDelegateForColumn(RosaModel::COL_FOTO, new MyRendHaFoto(this));
    viewport()->setCursor(Qt::PointingHandCursor);
    // The scroll bar took its look before the grid had its name: it takes the grid's own now.
    style()->unpolish(verticalScrollBar());
    style()->polish(verticalScrollBar());
    fitColumns();
}

int RosaGrid::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// A row outside the model clears the selection, so the -1 from selectedRow() can be passed back
// in.
void RosaGrid::selectRow(int row)
{
    if (row < 0 || row >= m_model->rowCount()) {
        clearSelection();
        return;
    }
    // The qualified name calls the base class; unqualified, the method would call itself.
    QTableView::selectRow(row);
}

void RosaGrid::headerTapped(int column)
{
    // Compares with the previous column, so it must come before m_sortColumn is updated. Taps on
    // columns 2, 2, 2, 4 give ascending, descending, ascending, ascending; the initial -1 matches
    // no column, so the first tap is ascending.
    m_sortOrder =
        column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortColumn = column;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(column, m_sortOrder);
    m_model->sort(column, m_sortOrder);
}

// The grid's size is fixed, but the viewport also changes width when the scroll bar appears or
// goes, and that arrives here too.
void RosaGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

// The relative widths share the room the vertical scroll bar leaves; each edge is rounded from
// the running total, so no column is off by more than a point and the widths fill the room.
void RosaGrid::fitColumns()
{
    const QList<RosaModel::Colonna> &colonne = RosaModel::COLONNE();
    int pesi = 0;
    for (const RosaModel::Colonna &c : colonne)
        pesi += c.peso;
    const int room = viewport()->width();
    int cumulato = 0;
    int left = 0;
    for (int i = 0; i < colonne.size(); ++i) {
        cumulato += colonne.at(i).peso;
        // Adding half the divisor rounds to the nearest point. With three equal weights of 1 and a
        // room of 1000 the edges are 333, 667 and 1000, so the widths are 333, 334 and 333. The
        // last running total equals the sum, which puts the last edge exactly at the room's end.
        const int right = (room * cumulato + pesi / 2) / pesi;
        setColumnWidth(i, right - left);
        left = right;
    }
}

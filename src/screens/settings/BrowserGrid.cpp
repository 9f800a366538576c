/*
 * Shows a two-column model as a touch list with fixed rows and one selectable line. Mouse events
 * record the pressed row in a dynamic property and repaint the viewport, so the press shows before
 * the click is handled. The model belongs to the caller and needs an icon column followed by a
 * name column.
 */
#include "BrowserGrid.h"

#include "styles/MyRendFileName.h"
#include "styles/OrvaldaStyle.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>

BrowserGrid::BrowserGrid(QStandardItemModel *model, const QString &emptyText, QWidget *parent)
    : QTableView(parent), m_emptyText(emptyText)
{
    setModel(model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The order of the replacements matters: "@primary" is also the start of "@primarydark", so
    // replacing it first would leave a colour followed by "dark" and break the pressed-arrow rule.
    setStyleSheet(
        QStringLiteral(R"(
        QTableView { background: white; border: 1px solid @border; border-radius: 0; }
        QTableView::item { border-bottom: 1px solid @surfacealt; padding: 0; }
        QTableView::item:selected { background: transparent; }
        QScrollBar:vertical { width: 40px; margin: 40px 0 40px 0; background: @surfacealt; border-radius: 0; }
        QScrollBar::handle:vertical { background: @border; border-radius: 6px; min-height: 40px; margin: 2px 4px; }
        QScrollBar::sub-line:vertical { width: 40px; height: 40px; subcontrol-position: top; subcontrol-origin: margin;
                                        background: @primary; }
        QScrollBar::add-line:vertical { width: 40px; height: 40px; subcontrol-position: bottom; subcontrol-origin: margin;
                                        background: @primary; }
        QScrollBar::sub-line:vertical:pressed, QScrollBar::add-line:vertical:pressed { background: @primarydark; }
        QScrollBar::up-arrow:vertical { image: url(:/styles/freccia_su_bianca.xpm); width: 24px; height: 24px; }
        QScrollBar::down-arrow:vertical { image: url(:/styles/freccia_giu_bianca.xpm); width: 24px; height: 24px; }
        QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
    )")
            .replace(QStringLiteral("@border"), OrvaldaStyle::color(OrvaldaStyle::Color::Border).name())
            .replace(QStringLiteral("@surfacealt"), OrvaldaStyle::color(OrvaldaStyle::Color::SurfaceAlt).name())
            .replace(QStringLiteral("@primarydark"), OrvaldaStyle::color(OrvaldaStyle::Color::PrimaryDark).name())
            .replace(QStringLiteral("@primary"), OrvaldaStyle::color(OrvaldaStyle::Color::Primary).name()));
    applyLook();
}

void BrowserGrid::applyLook()
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The minimum is lowered to the icon width so that it cannot be larger than the 46 pixels
    // column 0 needs.
    horizontalHeader()->setMinimumSectionSize(ICON_COLUMN);
    setColumnWidth(0, ICON_COLUMN);
    setColumnWidth(1, NAME_COLUMN);
    // With per-pixel scrolling, one press on an arrow moves the list by exactly one 55-pixel row.
    verticalScrollBar()->setSingleStep(ROW_HEIGHT);
}

// visualRect answers in viewport coordinates and includes the scroll offset, so the point moves as
// the list scrolls and can lie outside the visible area.
QPoint BrowserGrid::rowCentre(int row) const
{
    const QRect cell = visualRect(model()->index(row, 1));
    return viewport()->mapTo(this, cell.center());
}

void BrowserGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    // A press on row 3 stores 3; a press below the last row stores an invalid value, which removes
    // the property. Changing a dynamic property repaints nothing by itself, hence the update.
    setProperty(MyRendFileName::PRESSED_ROW, at.isValid() ? QVariant(at.row()) : QVariant());
    viewport()->update();
    QTableView::mousePressEvent(event);
}

// The grid took the press, so the release reaches it wherever the pointer ends up.
void BrowserGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class goes first because it emits clicked from here, and a handler may refill the
    // model. Clearing afterwards leaves no pressed row in the new list.
    QTableView::mouseReleaseEvent(event);
    setProperty(MyRendFileName::PRESSED_ROW, QVariant());
    viewport()->update();
}

void BrowserGrid::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    // Painted after the base class, so the text lies over the empty background.
    if (model() && model()->rowCount() == 0 && !m_emptyText.isEmpty()) {
        QPainter p(viewport());
        p.setPen(OrvaldaStyle::color(OrvaldaStyle::Color::TextMuted));
        p.setFont(OrvaldaStyle::sansFont(18));
        p.drawText(viewport()->rect(), Qt::AlignCenter, m_emptyText);
    }
}

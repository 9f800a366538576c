#include "TouchCombo.h"

#include "gui/TouchList.h"
#include "gui/TouchListItem.h"

#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int FrameBorder = 1;
constexpr int RowPadding = 16;
constexpr int MinListWidth = 120;
// Room the slim bar of a list that scrolls takes beside the rows.
constexpr int BarRoom = 20;
} // namespace

TouchCombo::TouchCombo(QWidget *parent) : QComboBox(parent)
{
    setCursor(Qt::PointingHandCursor);
}

TouchCombo::~TouchCombo()
{
    delete m_layer;
}

TouchList *TouchCombo::list() const
{
    return m_list;
}

QRect TouchCombo::listGeometry() const
{
    if (!m_frame || !m_layer)
        return QRect();
    return QRect(m_layer->mapTo(window(), m_frame->pos()), m_frame->size());
}

void TouchCombo::showPopup()
{
    hidePopup();
    QWidget *stage = window();
    if (count() == 0 || !stage)
        return;

    // The layer takes every press outside the list: such a press only closes it.
    m_layer = new QWidget(stage);
    m_layer->setObjectName(QStringLiteral("touch_combo_layer"));
    m_layer->setGeometry(stage->rect());
    m_layer->setFocusPolicy(Qt::StrongFocus);
    m_layer->installEventFilter(this);

    m_frame = new QFrame(m_layer);
    m_frame->setObjectName(QStringLiteral("touch_combo_list"));
    // Lifted off the form beneath it.
    auto *shadow = new QGraphicsDropShadowEffect(m_frame);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, 90));
    m_frame->setGraphicsEffect(shadow);

    const bool scrolls = count() > VISIBLE_ROWS;
    const QFontMetrics metrics(font());
    int textWidth = 0;
    for (int i = 0; i < count(); ++i)
        textWidth = qMax(textWidth, metrics.horizontalAdvance(itemText(i)));
    const int stageWidth = stage->width() - 2 * FrameBorder;
    const int listWidth =
        qMin(stageWidth, std::max({width(), MinListWidth, textWidth + 2 * RowPadding + (scrolls ? BarRoom : 0)}));
    const int listHeight = qMin(count(), VISIBLE_ROWS) * ROW_HEIGHT;

    m_list = new TouchList(listWidth, listHeight, m_frame);
    m_list->move(FrameBorder, FrameBorder);
    // Rows are made as they come near the screen; the list gives them the width its bar leaves.
    const int textRoom = listWidth - 2 * RowPadding - BarRoom;
    m_list->setRows(count(), ROW_HEIGHT, [this, metrics, textRoom](int i) {
        auto *row = new TouchListItem;
        row->setObjectName(QStringLiteral("touch_combo_row"));
        row->setAttribute(Qt::WA_StyledBackground);
        row->setProperty("current", i == currentIndex());
        row->setIndex(i);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(RowPadding, 0, RowPadding, 0);
        // A text wider than the stage ends in an ellipsis rather than under the list's edge.
        auto *label = new QLabel(metrics.elidedText(itemText(i), Qt::ElideRight, textRoom), row);
        // The field's own size of text, which the shared style sheet would otherwise replace.
        label->setStyleSheet(QStringLiteral("font-size: %1px;").arg(font().pixelSize()));
        layout->addWidget(label);
        return row;
    });
    connect(m_list, &TouchList::itemSelected, this, [this](TouchListItem *row) { pick(row->index()); });

    // Beneath the field where the list fits, else above it where there is more room; always inside.
    const QSize outer(listWidth + 2 * FrameBorder, listHeight + 2 * FrameBorder);
    m_frame->resize(outer);
    const QRect field(mapTo(stage, QPoint(0, 0)), size());
    const int below = stage->height() - field.bottom() - 1;
    const int above = field.top();
    int y = field.bottom() + 1;
    if (outer.height() > below)
        y = above >= below ? field.top() - outer.height() : field.bottom() + 1;
    y = qBound(0, y, stage->height() - outer.height());
    const int x = qBound(0, field.left(), stage->width() - outer.width());
    m_frame->move(x, y);

    m_layer->show();
    m_layer->raise();
    m_layer->setFocus();

    // The current item opens in the middle of the list where it can.
    const int current = qMax(0, currentIndex());
    QScrollBar *bar = m_list->verticalScrollBar();
    bar->setRange(0, qMax(0, count() * ROW_HEIGHT - listHeight));
    bar->setValue(qBound(0, current * ROW_HEIGHT - (listHeight - ROW_HEIGHT) / 2, bar->maximum()));
    m_list->ensureRowVisible(current);
}

void TouchCombo::hidePopup()
{
    if (!m_layer)
        return;
    QWidget *layer = m_layer;
    m_layer = nullptr;
    layer->hide();
    layer->deleteLater();
}

void TouchCombo::pick(int index)
{
    hidePopup();
    if (index < 0 || index >= count())
        return;
    setCurrentIndex(index);
    emit activated(index);
    emit textActivated(itemText(index));
}

bool TouchCombo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_layer) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            hidePopup();
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                hidePopup();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void TouchCombo::hideEvent(QHideEvent *event)
{
    hidePopup();
    QComboBox::hideEvent(event);
}

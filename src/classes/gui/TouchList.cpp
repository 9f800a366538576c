#include "TouchList.h"

#include "TouchListItem.h"

#include <QEvent>
#include <QScrollBar>
#include <QScrollerProperties>

#include <algorithm>

namespace {
// Rows are made for one list height above and below what is shown, and deleted once they lie two
// list heights away, so that a flick finds its rows ready and a slow drag does not make and delete
// the same row over and over.
constexpr int MakeMargin = 1;
constexpr int DropMargin = 2;
} // namespace

TouchList::TouchList(int width, int height, QWidget *parent) : QScrollArea(parent), m_content(new QWidget)
{
    setObjectName(QStringLiteral("touch_list"));
    setFixedSize(width, height);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A slim bar shows where the list stands; the finger or the mouse move the list itself.
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setObjectName(QStringLiteral("touch_list_bar"));
    // Rows lie where their position puts them: no layout to run again for every row added.
    setWidgetResizable(false);

    m_content->setObjectName(QStringLiteral("touch_list_content"));
    m_content->resize(width, 0);
    setWidget(m_content);

    // Mouse gestures: touches that no row takes arrive as mouse presses as well, so one gesture
    // serves the finger and the mouse alike.
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    QScroller *s = QScroller::scroller(viewport());
    // The scroller would otherwise live on in a global table until an event loop deletes it.
    s->setParent(this);
    QScrollerProperties props = s->scrollerProperties();
    props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                          QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    props.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                          QVariant::fromValue(QScrollerProperties::OvershootWhenScrollable));
    // A tap reaches the row at once; a drag that starts later takes the press back from it.
    props.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.0);
    props.setScrollMetric(QScrollerProperties::DecelerationFactor, 0.3);
    s->setScrollerProperties(props);
    connect(s, &QScroller::stateChanged, this, &TouchList::onScrollerState);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TouchList::updateRows);
}

TouchList::~TouchList()
{
    // Gives the gesture recognizer back; the scroller itself goes with the list, its parent.
    if (QScroller::hasScroller(viewport()))
        QScroller::ungrabGesture(viewport());
}

QScroller *TouchList::scroller() const
{
    return QScroller::scroller(viewport());
}

void TouchList::adopt(TouchListItem *item, int position)
{
    item->setParent(m_content);
    connect(item, &TouchListItem::itemPressed, this, &TouchList::onPressed);
    connect(item, &TouchListItem::itemSelected, this, [this](TouchListItem *row) {
        m_held = row;
        emit itemSelected(row);
    });
    placeRow(item, m_entries[size_t(position)]);
    item->show();
}

void TouchList::placeRow(TouchListItem *item, const Entry &entry)
{
    const bool fixedWidth = item->minimumWidth() == item->maximumWidth();
    item->setGeometry(0, entry.top, fixedWidth ? item->width() : m_content->width(), entry.height);
}

void TouchList::addListItem(TouchListItem *item)
{
    Entry e;
    e.top = m_height;
    e.height = item->height();
    e.row = item;
    m_entries.push_back(e);
    m_height += e.height;
    m_content->resize(m_content->width(), m_height);
    adopt(item, count() - 1);
}

void TouchList::setRows(int count, int rowHeight, RowFactory make)
{
    removeListItems();
    m_factory = std::move(make);
    m_entries.resize(size_t(std::max(0, count)));
    for (size_t i = 0; i < m_entries.size(); ++i) {
        m_entries[i].top = int(i) * rowHeight;
        m_entries[i].height = rowHeight;
    }
    m_height = count * rowHeight;
    m_content->resize(m_content->width(), m_height);
    updateRows();
}

void TouchList::removeListItems()
{
    m_pressed = nullptr;
    m_held = nullptr;
    const std::vector<Entry> old = std::move(m_entries);
    m_entries.clear();
    m_factory = nullptr;
    m_height = 0;
    for (const Entry &e : old) {
        if (e.row) {
            e.row->hide();
            e.row->deleteLater();
        }
    }
    m_content->resize(m_content->width(), 0);
    verticalScrollBar()->setValue(0);
}

QList<TouchListItem *> TouchList::items() const
{
    QList<TouchListItem *> out;
    for (const Entry &e : m_entries) {
        if (e.row)
            out.append(e.row);
    }
    return out;
}

TouchListItem *TouchList::itemAt(int position) const
{
    return position >= 0 && position < count() ? m_entries[size_t(position)].row.data() : nullptr;
}

void TouchList::ensureRowVisible(int position)
{
    if (position < 0 || position >= count())
        return;
    const Entry &e = m_entries[size_t(position)];
    ensureVisible(0, e.top + e.height / 2, 0, e.height / 2);
    updateRows();
}

int TouchList::positionAt(int y) const
{
    const auto it = std::upper_bound(m_entries.begin(), m_entries.end(), y,
                                     [](int value, const Entry &e) { return value < e.top; });
    return std::clamp(int(it - m_entries.begin()) - 1, 0, std::max(0, count() - 1));
}

void TouchList::updateRows()
{
    if (!m_factory || m_entries.empty())
        return;
    // The list's own height, not the viewport's: a hidden list has not laid its viewport out yet.
    const int shown = height();
    const int top = verticalScrollBar()->value();
    const int keepFrom = top - DropMargin * shown;
    const int keepTo = top + (1 + DropMargin) * shown;
    for (Entry &e : m_entries) {
        if (!e.made || !e.row || e.row == m_pressed || e.row == m_held)
            continue;
        if (e.top + e.height < keepFrom || e.top > keepTo) {
            TouchListItem *row = e.row;
            e.row = nullptr;
            e.made = false;
            row->hide();
            row->deleteLater();
        }
    }
    const int first = positionAt(top - MakeMargin * shown);
    const int last = positionAt(top + (1 + MakeMargin) * shown);
    for (int p = first; p <= last; ++p) {
        Entry &e = m_entries[size_t(p)];
        if (e.row)
            continue;
        TouchListItem *row = m_factory(p);
        if (!row)
            continue;
        e.row = row;
        e.made = true;
        adopt(row, p);
    }
}

bool TouchList::viewportEvent(QEvent *event)
{
    const bool handled = QScrollArea::viewportEvent(event);
    if (event->type() == QEvent::Resize)
        fitWidth();
    return handled;
}

void TouchList::fitWidth()
{
    // The bar takes its width from the rows once the list is taller than the screen.
    const int w = viewport()->width();
    if (w != m_content->width()) {
        m_content->resize(w, m_height);
        for (const Entry &e : m_entries) {
            if (e.row)
                placeRow(e.row, e);
        }
    }
    updateRows();
}

void TouchList::onPressed(TouchListItem *item)
{
    m_pressed = item;
    emit itemPressed(item);
    const QScroller::State state = scroller()->state();
    if (state != QScroller::Dragging && state != QScroller::Scrolling)
        item->selectItem();
}

void TouchList::onScrollerState(QScroller::State state)
{
    if ((state == QScroller::Dragging || state == QScroller::Scrolling) && m_pressed)
        m_pressed->unselectItem();
    if (state == QScroller::Inactive)
        m_pressed = nullptr;
}

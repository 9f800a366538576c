#include "TouchList.h"

#include "TouchListItem.h"

#include <QScrollBar>
#include <QScrollerProperties>
#include <QVBoxLayout>

TouchList::TouchList(int width, int height, QWidget *parent)
    : QScrollArea(parent), m_content(new QWidget), m_layout(new QVBoxLayout(m_content))
{
    setObjectName(QStringLiteral("touch_list"));
    setFixedSize(width, height);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A slim bar shows where the list stands; the finger or the mouse move the list itself.
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setObjectName(QStringLiteral("touch_list_bar"));
    setWidgetResizable(true);

    m_content->setObjectName(QStringLiteral("touch_list_content"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addStretch(1);
    setWidget(m_content);

    // Mouse gestures: touches that no row takes arrive as mouse presses as well, so one gesture
    // serves the finger and the mouse alike.
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    QScroller *s = QScroller::scroller(viewport());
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
}

QScroller *TouchList::scroller() const
{
    return QScroller::scroller(viewport());
}

void TouchList::addListItem(TouchListItem *item)
{
    m_layout->insertWidget(m_layout->count() - 1, item);
    m_items.append(item);
    connect(item, &TouchListItem::itemPressed, this, &TouchList::onPressed);
    connect(item, &TouchListItem::itemSelected, this, &TouchList::itemSelected);
    item->show();
}

void TouchList::removeListItems()
{
    m_pressed = nullptr;
    const QList<TouchListItem *> old = m_items;
    m_items.clear();
    for (TouchListItem *item : old) {
        m_layout->removeWidget(item);
        item->hide();
        item->deleteLater();
    }
    verticalScrollBar()->setValue(0);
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

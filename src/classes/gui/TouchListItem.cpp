/*
 * Turns a left press and its release into the two row signals; a listener of the first decides,
 * through the armed flag, whether the second follows.
 */
#include "TouchListItem.h"

#include <QChildEvent>
#include <QMouseEvent>

TouchListItem::TouchListItem(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
}

void TouchListItem::childEvent(QChildEvent *event)
{
    // The child may still be under construction here, so nothing beyond its QWidget part may be
    // used.
    if (event->added() && event->child()->isWidgetType())
        static_cast<QWidget *>(event->child())->setAttribute(Qt::WA_TransparentForMouseEvents);
    QWidget::childEvent(event);
}

void TouchListItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Cleared before the signal, because a listener may arm the row while itemPressed is being
    // emitted.
    m_armed = false;
    event->accept();
    emit itemPressed(this);
}

void TouchListItem::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // The scroller ends a press it took over with a release far outside every widget.
    const bool over = rect().contains(event->position().toPoint());
    if (!m_armed || !over) {
        m_armed = false;
        return;
    }
    m_armed = false;
    emit itemSelected(this);
}

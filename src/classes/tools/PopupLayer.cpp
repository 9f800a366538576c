/*
 * Keeps marked popups stacked above the other child widgets of a container. add() marks the popup
 * with a property, gives the container a PopupLayer if it lacks one, and shows the popup on top.
 * That layer filters the container's events and raises the popups again when an unmarked widget
 * arrives.
 */
#include "PopupLayer.h"

#include <QChildEvent>
#include <QWidget>

namespace {
const char *const PopupProperty = "orvaldaPopup";
}

PopupLayer::PopupLayer(QWidget *container) : QObject(container), m_container(container)
{
    container->installEventFilter(this);
}

bool PopupLayer::isPopup(const QObject *object)
{
    return object && object->property(PopupProperty).toBool();
}

void PopupLayer::add(QWidget *popup, QWidget *container)
{
    // Marked before it joins the container, so that its own arrival does not count as a new screen.
    popup->setProperty(PopupProperty, true);
    if (container) {
        if (!container->findChild<PopupLayer *>(QString(), Qt::FindDirectChildrenOnly))
            new PopupLayer(container);
        if (popup->parentWidget() != container)
            popup->setParent(container);
    }
    popup->raise();
    popup->show();
}

bool PopupLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_container && event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType() && !isPopup(child))
            restack();
    }
    return QObject::eventFilter(watched, event);
}

void PopupLayer::restack()
{
    // A copy of the list, since raise() reorders the container's children. Raising in list order
    // keeps the popups' own order: A, B, screen becomes screen, A, B.
    const QObjectList children = m_container->children();
    for (QObject *child : children) {
        if (child->isWidgetType() && isPopup(child))
            static_cast<QWidget *>(child)->raise();
    }
}

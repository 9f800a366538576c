/*
 * Hides, detaches and schedules for deletion a container's child widgets, walking a copied list
 * because setParent(nullptr) alters the container's own.
 */
#include "Objects.h"

#include <QWidget>

void Objects::empty_container(QWidget *container)
{
    if (!container)
        return;
    const QObjectList children = container->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (!(*it)->isWidgetType())
            continue;
        QWidget *child = static_cast<QWidget *>(*it);
        child->hide();
        child->setParent(nullptr);
        child->deleteLater();
    }
}

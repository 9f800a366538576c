#include "StageLayer.h"

#include <QChildEvent>
#include <QEvent>
#include <QRegion>

StageLayer::StageLayer(QWidget *parent) : QWidget(parent)
{
    if (parent)
        setGeometry(parent->rect());
    updateShape();
}

void StageLayer::setPassThrough(bool passThrough)
{
    if (m_passThrough == passThrough)
        return;
    m_passThrough = passThrough;
    updateShape();
}

bool StageLayer::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child->isWidgetType())
            child->installEventFilter(this);
        updateShape();
        break;
    case QEvent::ChildRemoved:
        updateShape();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool StageLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched->parent() == this) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            updateShape();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The mask follows the visible direct children that take the mouse (a timed message does not: taps
// go through it to the screen). An empty mask would mean "no mask" to Qt, so a sheet without such
// children stops taking the mouse altogether instead.
void StageLayer::updateShape()
{
    if (!m_passThrough) {
        clearMask();
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        return;
    }
    QRegion shape;
    for (QObject *object : children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow() || !child->isVisibleTo(this) ||
            child->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const QRegion own = child->mask();
        shape += own.isEmpty() ? QRegion(child->geometry()) : own.translated(child->pos());
    }
    if (shape.isEmpty()) {
        clearMask();
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
    } else {
        setMask(shape);
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
}

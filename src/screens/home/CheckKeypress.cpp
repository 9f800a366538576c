/*
 * Swallows the Back key across the whole application through an event filter that is owned by the
 * window and dies with it.
 */
#include "CheckKeypress.h"

#include <QCoreApplication>
#include <QKeyEvent>

CheckKeypress::CheckKeypress(QObject *window) : QObject(window)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

void CheckKeypress::install(QObject *window)
{
    // Repeated calls add no second filter to the same window.
    if (window && !isInstalled(window))
        new CheckKeypress(window);
}

bool CheckKeypress::isInstalled(const QObject *window)
{
    return window && window->findChild<CheckKeypress *>(QString(), Qt::FindDirectChildrenOnly);
}

bool CheckKeypress::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    // Qt sends this ahead of the key press, so it is stopped too.
    case QEvent::ShortcutOverride:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Back)
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

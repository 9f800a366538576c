/*
 * Both calls go through App: one reads the session, the other shows that text.
 */
#include "SessionProbePlugin.h"

#include "App.h"
#include "Session.h"

QString SessionProbePlugin::sessionText(const QString &key) const
{
    return App::getSession().get(key).toString();
}

QObject *SessionProbePlugin::raiseBox(const QString &key, QObject *container)
{
    return App::ok_popup(sessionText(key), container);
}

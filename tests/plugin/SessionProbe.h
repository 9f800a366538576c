#pragma once

#include <QObject>
#include <QString>

// What the probe plugin offers its host: a look at the session and a box on a popup layer.
class SessionProbe
{
public:
    virtual ~SessionProbe() = default;

    // The session's value under the key, as text.
    virtual QString sessionText(const QString &key) const = 0;
    // Raises an OK box saying that text on the container, through the application object.
    virtual QObject *raiseBox(const QString &key, QObject *container) = 0;
};

#define SessionProbe_iid "org.orvalda.tests.SessionProbe/1"
Q_DECLARE_INTERFACE(SessionProbe, SessionProbe_iid)

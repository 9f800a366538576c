/*
 * Makes the probe a Qt plugin, so a host can load it and cast it to SessionProbe.
 */
#pragma once

#include "SessionProbe.h"

#include <QObject>

class SessionProbePlugin : public QObject, public SessionProbe
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SessionProbe_iid)
    Q_INTERFACES(SessionProbe)
public:
    QString sessionText(const QString &key) const override;
    QObject *raiseBox(const QString &key, QObject *container) override;
};

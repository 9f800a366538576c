#pragma once

#include <QApplication>

// The application: installs the UI's services (timed messages) and catches, at the top of every
// event delivered to a handler or timer, whatever error slips out of it.
class OrvaldaApplication : public QApplication
{
    Q_OBJECT
public:
    OrvaldaApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

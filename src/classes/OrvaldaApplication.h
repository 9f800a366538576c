#pragma once

#include <QApplication>

// The application: applies the style, installs the UI's services (timed messages, OK boxes) and catches, at the top of
// every event delivered to a handler or timer, whatever error slips out of it.
class OrvaldaApplication : public QApplication
{
    Q_OBJECT
public:
    OrvaldaApplication(int &argc, char **argv);

    // Qt's own texts (standard dialogs, context menus, buttons) in Italian; false when the translations
    // are missing and Qt speaks English.
    static bool installQtTranslations(QCoreApplication &app);

    bool notify(QObject *receiver, QEvent *event) override;
};

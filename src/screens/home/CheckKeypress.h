#pragma once

#include <QObject>

// Looks at every key press that the application receives and cancels the device's back key; no
// other key is touched. Registered by the home screen at its first display and kept, by the main
// window, until the end of the run.
class CheckKeypress : public QObject
{
    Q_OBJECT
public:
    // Registers the filter for the window's run; registering it again has no effect.
    static void install(QObject *window);
    static bool isInstalled(const QObject *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CheckKeypress(QObject *window);
};

/*
 * Turns whatever an action raises into a warning and false.
 */
#include "ErrorGuard.h"

#include <QDebug>

#include <exception>

bool ErrorGuard::run(const char *where, const std::function<void()> &action) noexcept
{
    try {
        action();
        return true;
    } catch (const std::exception &e) {
        report(where, e.what());
    } catch (...) {
        report(where, "unknown error");
    }
    return false;
}

void ErrorGuard::report(const char *where, const char *what) noexcept
{
    // An exception leaving a noexcept function would terminate the program, so a failing log is
    // dropped.
    try {
        qWarning().noquote() << "error in" << where << ":" << what;
    } catch (...) {
    }
}

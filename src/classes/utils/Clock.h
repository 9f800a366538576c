#pragma once

#include <QDateTime>

#include <functional>

// The current date and time as the screens take it: the system clock, or the one a test sets.
// Screens that decide by the time of day (done or planned trainings, today's date of a new
// training) read it here, so that a test can put them at any moment.
class Clock
{
public:
    Clock() = delete;

    static QDateTime now();
    static QDate today() { return now().date(); }

    // An empty function puts the system clock back.
    static void set(std::function<QDateTime()> clock);
};

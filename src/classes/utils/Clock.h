#pragma once

#include <QDateTime>

#include <functional>

// The current date and time as the whole application takes it: the system clock, or the one a test
// sets. Everything that decides by the date or the time of day (played matches and done trainings,
// the date a new training or match starts from, the years offered, the default backup name) reads
// it here, so that a test can put the application at any moment.
class Clock
{
public:
    Clock() = delete;

    static QDateTime now();
    static QDate today() { return now().date(); }

    // An empty function puts the system clock back.
    static void set(std::function<QDateTime()> clock);
};

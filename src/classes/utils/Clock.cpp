/*
 * Answers from one replaceable function held in a static, or from the system clock while that is
 * empty.
 */
#include "Clock.h"

namespace {
std::function<QDateTime()> &current()
{
    static std::function<QDateTime()> clock;
    return clock;
}
} // namespace

QDateTime Clock::now()
{
    return current() ? current()() : QDateTime::currentDateTime();
}

void Clock::set(std::function<QDateTime()> clock)
{
    current() = std::move(clock);
}

#pragma once

#include <functional>

// The one guard at the top of handlers, timers and set-up steps: whatever slips out of them
// (a database error, a file error) is written to the debug output and the run goes on.
class ErrorGuard
{
public:
    ErrorGuard() = delete;
    // Runs the action; returns false when it raised.
    static bool run(const char *where, const std::function<void()> &action) noexcept;
    static void report(const char *where, const char *what) noexcept;
};

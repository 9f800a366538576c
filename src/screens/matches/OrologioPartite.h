#pragma once

#include <QDateTime>

#include <functional>

// The present instant as the matches screens see it: which matches are played, the date a new match
// starts from. The system clock unless a test puts a clock of its own in place.
class OrologioPartite
{
public:
    OrologioPartite() = delete;

    using Clock = std::function<QDateTime()>;

    static QDateTime adesso();
    // An empty clock brings the system clock back.
    static void setClock(Clock clock);
};

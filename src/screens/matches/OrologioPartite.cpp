/*
 * Keeps one shared, replaceable clock in a function-local static; while it is empty, the system
 * time is read.
 */
#include "OrologioPartite.h"

namespace {
OrologioPartite::Clock &installed()
{
    static OrologioPartite::Clock c;
    return c;
}
} // namespace

QDateTime OrologioPartite::adesso()
{
    return installed() ? installed()() : QDateTime::currentDateTime();
}

void OrologioPartite::setClock(Clock c)
{
    installed() = std::move(c);
}

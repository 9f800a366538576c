#pragma once

#include "entity/Test.h"

#include <optional>

// The current season's test record as every test screen takes it: the one in the session when it
// belongs to the season in cur_stagione, else the season's own, read (and made with the default
// set-up on first access) and put into the session. The screens hold their copy by value and put
// it back with salva() after each change, so the next screen finds the record as it was left.
class TestStagione
{
public:
    TestStagione() = delete;

    // nullopt without a current season, or when the record can be neither read nor made.
    static std::optional<Test> carica();
    static void salva(const Test &test);
};

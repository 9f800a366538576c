#pragma once

// Rounding as the reports show it: halves go towards positive infinity (2.5 -> 3, -2.5 -> -2),
// unlike std::round, which sends them away from zero.
class MathUtility
{
public:
    MathUtility() = delete;

    // With 0 decimals the nearest whole number; with 1, ten times the value rounded so, divided by ten.
    static double round(double value, int decimals = 0);
};

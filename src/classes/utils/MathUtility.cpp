#include "MathUtility.h"

#include <cmath>

namespace {
// floor(x + 0.5) would be wrong just below a half (0.49999999999999994 + 0.5 rounds up to 1.0 in
// binary); the distance from the floor is exact, so compare that instead.
double roundHalfUp(double x)
{
    const double f = std::floor(x);
    return x - f >= 0.5 ? f + 1 : f;
}
} // namespace

double MathUtility::round(double value, int decimals)
{
    if (decimals <= 0)
        return roundHalfUp(value);
    const double factor = std::pow(10.0, decimals);
    return roundHalfUp(value * factor) / factor;
}

#include "fields/operations/DirectionLimit.h"

#include "fields/operations/FaultVectors.h"

#include <cmath>
#include <limits>

namespace marovane {

namespace {

constexpr double Pi = 3.141592654; // the divisor of the formula
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Error budget: for every double c in [-1, 1] the formula lies within 1e-6 degrees of
// acos(c) / Pi * 180. Its largest error comes from 1 - c * c next to +-1: that difference is off
// by at most 2^-54, which the arctangent turns into at most 2^-55 / sqrt(1 - c * c) radians, and
// the root stays above 2^-26 for every double c other than +-1: at most 2^-29 radians. atan, the
// constant 2 atan(1) and the last three operations add a few units in the last place; at -1 the
// literal lies 1e-11 degrees from acos(-1) / Pi * 180, at 1 the formula is exact. A bound is kept
// only when the formula itself, evaluated at the bound, clears the limit by this margin.
constexpr double Margin = 1e-3; // degrees, far above twice the error

double CosineOf(double degrees) {
    return std::cos(degrees / 180 * Pi);
}

// Since acos falls strictly, every c below the bound b has an exact angle above that of b, so
// its formula angle exceeds Angle(b) - 2 * error > degrees.
double ExceededBelow(double degrees) {
    if (degrees + Margin < 0) return Infinity; // no angle lies below 0 by more than the error
    if (!(degrees + 2 * Margin < 180)) return -Infinity;
    double bound = CosineOf(degrees + 2 * Margin);
    return DirectionLimit::Angle(bound) - Margin > degrees ? bound : -Infinity;
}

// Likewise every c above the bound has a formula angle below Angle(b) + 2 * error <= degrees.
double KeptAbove(double degrees) {
    if (degrees - Margin > 180) return -Infinity; // nor above 180
    if (!(degrees - 2 * Margin > 0)) return Infinity;
    double bound = CosineOf(degrees - 2 * Margin);
    return DirectionLimit::Angle(bound) + Margin <= degrees ? bound : Infinity;
}

} // namespace

DirectionLimit::DirectionLimit(double degrees)
    : degrees_(degrees), exceededBelow_(ExceededBelow(degrees)), keptAbove_(KeptAbove(degrees)) {}

double DirectionLimit::Angle(double c) {
    return ArcCos(c) / Pi * 180;
}

} // namespace marovane

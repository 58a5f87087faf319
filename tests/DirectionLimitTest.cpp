#include "fields/operations/DirectionLimit.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace marovane {
namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double Tiny = std::numeric_limits<double>::denorm_min();

bool PlainFormula(double c, double degrees) {
    return DirectionLimit::Angle(c) > degrees;
}

// Adds `steps` neighbouring doubles on each side of c, kept within [-1, 1].
void AddAround(std::vector<double>& cosines, double c, int steps) {
    if (!std::isfinite(c)) return;
    double down = c, up = c;
    cosines.push_back(c);
    for (int k = 0; k < steps; ++k) {
        down = std::nextafter(down, -Inf);
        up = std::nextafter(up, Inf);
        if (down >= -1) cosines.push_back(down);
        if (up <= 1) cosines.push_back(up);
    }
}

// The cosine where the formula's outcome changes, by bisection over [-1, 1] (the formula falls
// with c apart from rounding, which the steps around it cover).
double Crossing(double degrees) {
    double low = -1, high = 1;
    if (PlainFormula(high, degrees) || !PlainFormula(low, degrees)) return Nan;
    for (int k = 0; k < 200; ++k) {
        double mid = (low + high) / 2;
        (PlainFormula(mid, degrees) ? low : high) = mid;
    }
    return low;
}

std::vector<double> CosinesFor(double degrees, const DirectionLimit& limit, std::mt19937_64& r) {
    std::vector<double> cosines = {1,
                                   -1,
                                   0,
                                   -0.0,
                                   Tiny,
                                   -Tiny,
                                   DBL_MIN,
                                   -DBL_MIN,
                                   1e-300,
                                   -1e-300,
                                   0.5,
                                   -0.5,
                                   Nan,
                                   std::nextafter(1.0, 0),
                                   std::nextafter(-1.0, 0)};
    AddAround(cosines, limit.exceededBelow(), 3000);
    AddAround(cosines, limit.keptAbove(), 3000);
    AddAround(cosines, Crossing(degrees), 3000);
    // the band between the bounds and beyond them, at every scale
    for (double bound : {limit.exceededBelow(), limit.keptAbove()})
        for (double d = 1e-18; std::isfinite(bound) && d < 2; d *= 1.05)
            for (double c : {bound - d, bound + d})
                if (std::fabs(c) <= 1) cosines.push_back(c);
    std::uniform_real_distribution<double> any(-1, 1);
    for (int k = 0; k < 20000; ++k)
        cosines.push_back(any(r));
    return cosines;
}

// The bounds decide exactly as the plain formula would, at and around each bound, at the
// formula's own crossing, at +-1, +-0, denormals and NaN, for ordinary and for odd limits.
TEST(DirectionLimit, DecidesAsThePlainFormula) {
    const double limits[] = {0,
                             -0.0,
                             30,
                             45,
                             90,
                             135,
                             179.99,
                             180,
                             180.0005,
                             180.002,
                             181,
                             1e-3,
                             2e-3,
                             1.5e-3,
                             -5,
                             -1e-3,
                             -5e-4,
                             -1e-300,
                             1e-300,
                             Tiny,
                             -Tiny,
                             1e300,
                             -1e300,
                             DBL_MAX,
                             -DBL_MAX,
                             Inf,
                             -Inf,
                             Nan,
                             DirectionLimit::Angle(0),
                             DirectionLimit::Angle(0.5),
                             DirectionLimit::Angle(-1),
                             DirectionLimit::Angle(1)};
    std::mt19937_64 random(1859);
    for (double degrees : limits) {
        const DirectionLimit limit(degrees);
        int wrong = 0;
        for (double c : CosinesFor(degrees, limit, random))
            if (limit.exceeded(c) != PlainFormula(c, degrees) && ++wrong <= 3)
                ADD_FAILURE() << "limit " << degrees << ", cosine " << c << " (" << std::hexfloat
                              << c << std::defaultfloat << "): formula says "
                              << PlainFormula(c, degrees);
    }
}

// For ordinary limits the formula is left only to a narrow band of cosines around the limit.
TEST(DirectionLimit, BoundsLeaveTheFormulaANarrowBand) {
    for (double degrees : {0.5, 10.0, 30.0, 90.0, 150.0, 179.5}) {
        const DirectionLimit limit(degrees);
        double cosine = std::cos(degrees / 180 * 3.141592654);
        EXPECT_LT(limit.exceededBelow(), cosine) << degrees;
        EXPECT_GT(limit.keptAbove(), cosine) << degrees;
        EXPECT_LT(limit.keptAbove() - limit.exceededBelow(), 1e-3) << degrees;
    }
    EXPECT_EQ(DirectionLimit(-1).exceededBelow(), Inf);   // every angle exceeds a negative limit
    EXPECT_EQ(DirectionLimit(200).keptAbove(), -Inf);     // none exceeds one beyond 180 degrees
    EXPECT_EQ(DirectionLimit(Nan).exceededBelow(), -Inf); // NaN: the formula for every cosine
    EXPECT_EQ(DirectionLimit(Nan).keptAbove(), Inf);
}

} // namespace
} // namespace marovane

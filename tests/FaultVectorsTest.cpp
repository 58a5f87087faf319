/*
 * Tests the search that sets faulty vectors of a field to invalid. Rows worked out by hand cover
 * the criteria and their limits; larger random, tied and measured fields are then compared with a
 * plain reference written here. For those, ReferenceSearch gathers a window, derives the compare
 * vector and lets ReferenceFaulty judge it, and ExpectSearchMatchesReference runs the real search
 * on the same field and compares statuses, valid count and log. The reference must run first
 * because the search overwrites the statuses it reads. Random generators have fixed seeds, so a
 * failing round can be repeated.
 */
#include "fields/operations/FaultVectors.h"
#include "fields/RunError.h"
#include "fields/files/FieldLoader.h"
#include "tests/MedianByMagnitude.h"
#include "tests/SyntheticField.h"
#include "tests/TestSupport.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <random>
#include <utility>

namespace marovane {
namespace {

using test::FillField;
using test::PointValue;

// The 22 parameters with everything off; cases switch on what they test.
struct Search {
    // Cases name these fields in designated initializers, which C++20 accepts only in declaration
    // order, so moving a field here can break the cases that use it.
    bool chkAbsDeviation = false;
    double absDeviation = 0;
    bool chkAbsInterval = false, absIntOut = true;
    double absIntMin = 0, absIntMax = 0;
    bool chkDirDeviation = false;
    double dirDeviation = 0;
    bool chkXComp = false, xCompIntOut = true;
    double xCompIntMin = 0, xCompIntMax = 0;
    bool chkYComp = false, yCompIntOut = true;
    double yCompIntMin = 0, yCompIntMax = 0;
    // The small cases write the other kinds as numbers: 2 compares with the field mean, 3 with the
    // local median and 4 with the vector (userX, userY).
    std::int16_t type = CompareLocalMean;
    // Half-widths: 1 and 1 span 3 x 3 points around the tested one, and 0 and 0 leave no
    // neighbour, since the point itself does not count.
    std::int32_t windowX = 1, windowY = 1;
    double userX = 0, userY = 0;
    bool logicalOr = true;

    void run(Program& p) const {
        // The arguments go by position and neighbours often share a type, so two swapped ones
        // would still compile and quietly test the wrong criterion.
        FindFaultVectors(p, chkAbsDeviation, absDeviation, chkAbsInterval, absIntOut, absIntMin,
                         absIntMax, chkDirDeviation, dirDeviation, chkXComp, xCompIntOut,
                         xCompIntMin, xCompIntMax, chkYComp, yCompIntOut, yCompIntMin, yCompIntMax,
                         type, windowX, windowY, userX, userY, logicalOr);
    }
};

// A single-row field from vectors and a status text ('1' valid, '.' invalid, '5' fault mark).
void FillRow(VectorField& f, const std::vector<WindowVector>& vectors, const std::string& st) {
    // The vector list sets the column count, and the status text needs one character for each
    // vector. Field indices start at 1, the list at 0.
    FillField(f, static_cast<int>(vectors.size()), 1, [&](int i, int) {
        const WindowVector& v = vectors[static_cast<std::size_t>(i - 1)];
        return PointValue{v.x, v.y, test::PictureStatus({st}, i, 1)};
    });
}

// Uses the same conversion to degrees as ReferenceFaulty, so that the limit equals the computed
// angle to the last bit. The rounded pi makes it slightly less than 90, about 89.99999999; a
// literal 90 would not test the exact limit.
const double RightAngle = ArcCos(0) / 3.141592654 * 180;

TEST(FaultVectors, CriteriaOnSmallRows) {
    struct Case {
        const char* name;
        std::vector<WindowVector> vectors;
        std::string statuses;
        Search search;
        std::string expected;
    };
    const std::vector<WindowVector> ones = {{1, 0}, {1, 0}, {1, 0}};
    // Expected texts show 1 for a kept vector and a dot for an invalid one. The magnitude test
    // follows the formula in ReferenceFaulty: against reference 4 with limit 25, a vector of
    // magnitude 5 gives 4 * 25 = 100 and |4 - 5| * 100 = 100, which is not beyond the limit; with
    // 24.9 the left side is 99.6 and the vector is faulty. A missing or zero compare vector makes
    // an enabled deviation test hold, hence the rows of dots.
    const Case cases[] = {
        {"1x1 window, local mean, magnitude",
         ones,
         "111",
         {.chkAbsDeviation = true, .absDeviation = 10, .windowX = 0, .windowY = 0},
         "..."},
        {"1x1 window, median, direction",
         ones,
         "111",
         {.chkDirDeviation = true, .dirDeviation = 10, .type = 3, .windowX = 0, .windowY = 0},
         "..."},
        {"isolated vectors, local mean",
         {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}},
         "1.1.1",
         {.chkAbsDeviation = true, .absDeviation = 10},
         "....."},
        {"isolated vectors, median",
         {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}},
         "1.1.1",
         {.chkDirDeviation = true, .dirDeviation = 10, .type = 3},
         "....."},
        {"user vector 0, magnitude",
         ones,
         "111",
         {.chkAbsDeviation = true, .absDeviation = 10, .type = 4},
         "..."},
        {"user vector 0, direction",
         ones,
         "111",
         {.chkDirDeviation = true, .dirDeviation = 10, .type = 4},
         "..."},
        {"vector 0, direction",
         {{1, 0}, {0, 0}, {2, 0}},
         "111",
         {.chkDirDeviation = true, .dirDeviation = 10, .type = 4, .userX = 1},
         "1.1"},
        {"magnitude deviation at the limit",
         {{5, 0}, {3, 0}, {4, 0}},
         "111",
         {.chkAbsDeviation = true, .absDeviation = 25, .type = 4, .userX = 4},
         "111"},
        {"magnitude deviation beyond",
         {{5, 0}, {3, 0}, {4, 0}},
         "111",
         {.chkAbsDeviation = true, .absDeviation = 24.9, .type = 4, .userX = 4},
         "..1"},
        {"direction at the limit",
         {{0, 2}, {1, 1}, {3, 0}},
         "111",
         {.chkDirDeviation = true, .dirDeviation = RightAngle, .type = 4, .userX = 1},
         "111"},
        {"direction beyond",
         {{0, 2}, {1, 1}, {3, 0}},
         "111",
         {.chkDirDeviation = true, .dirDeviation = 44, .type = 4, .userX = 1},
         "..1"},
        {"opposite direction",
         {{2, 0}, {-2, 0}},
         "11",
         {.chkDirDeviation = true, .dirDeviation = 179, .type = 4, .userX = 1},
         "1."},
        // the reference of the local mean is the mean magnitude (1), its direction test uses the
        // mean vector (0, 0)
        {"local mean reference, magnitude",
         {{1, 0}, {1, 0}, {-1, 0}},
         "111",
         {.chkAbsDeviation = true, .absDeviation = 10},
         "111"},
        {"local mean vector, direction",
         {{1, 0}, {1, 0}, {-1, 0}},
         "111",
         {.chkDirDeviation = true, .dirDeviation = 10},
         "1.."},
        // mean (2, 0) of the valid vectors only, the invalid (100, 0) left out
        {"field mean",
         {{1, 0}, {1, 0}, {1, 0}, {5, 0}, {100, 0}},
         "1111.",
         {.chkAbsDeviation = true, .absDeviation = 60, .type = 2},
         "111.."},
        // point 2 is compared with (10, 0) although point 1 was found faulty before it
        {"marks still count as neighbours",
         {{10, 0}, {1, 0}, {1, 0}},
         "111",
         {.chkAbsDeviation = true, .absDeviation = 50},
         "..1"},
        {"window wider than any grid",
         ones,
         "111",
         {.chkAbsDeviation = true, .absDeviation = 10, .windowX = INT_MAX, .windowY = INT_MAX},
         "111"},
        // a hand-made macro file may hold any half-width: a negative one holds no neighbour
        {"window near -2^31, local mean",
         ones,
         "111",
         {.chkAbsDeviation = true, .absDeviation = 10, .windowX = INT_MIN, .windowY = INT_MIN + 1},
         "..."},
        {"window near -2^31, median",
         ones,
         "111",
         {.chkAbsDeviation = true, .absDeviation = 10, .type = 3, .windowX = INT_MIN, .windowY = 1},
         "..."},
        {"negative rows, wide columns, median",
         ones,
         "111",
         {.chkDirDeviation = true,
          .dirDeviation = 10,
          .type = 3,
          .windowX = INT_MAX,
          .windowY = -1},
         "..."},
        {"status 5 before the search",
         ones,
         "151",
         {.chkAbsInterval = true, .absIntMin = 0, .absIntMax = 100},
         "1.1"},
        // magnitude 5 is outside [0, 1] and x = 3 too, y = 4 lies inside [0, 10]
        {"OR with two of three",
         {{3, 4}},
         "1",
         {.chkAbsInterval = true,
          .absIntMax = 1,
          .chkXComp = true,
          .xCompIntMax = 1,
          .chkYComp = true,
          .yCompIntMax = 10},
         "."},
        {"AND with two of three",
         {{3, 4}},
         "1",
         {.chkAbsInterval = true,
          .absIntMax = 1,
          .chkXComp = true,
          .xCompIntMax = 1,
          .chkYComp = true,
          .yCompIntMax = 10,
          .logicalOr = false},
         "1"},
        {"AND with all three",
         {{3, 4}},
         "1",
         {.chkAbsInterval = true,
          .absIntMax = 1,
          .chkXComp = true,
          .xCompIntMax = 1,
          .chkYComp = true,
          .yCompIntMax = 3,
          .logicalOr = false},
         "."},
    };
    for (const auto& c : cases) {
        test::Fixture fx;
        VectorField& f = fx.program.field;
        FillRow(f, c.vectors, c.statuses);
        int before = f.ValidVectorCount;
        c.search.run(fx.program);
        EXPECT_EQ(test::StatusPicture(f)[0], c.expected) << c.name;
        EXPECT_EQ(f.ValidVectorCount, test::CountValidStatuses(f)) << c.name;
        EXPECT_LE(f.ValidVectorCount, before) << c.name;
        for (std::size_t k = 0; k < c.vectors.size(); ++k)
            EXPECT_EQ(f.CompX(static_cast<int>(k) + 1, 1), c.vectors[k].x) << c.name;
        EXPECT_EQ(fx.log(), "Fehlerhafte Vektoren suchen... fertig\r\n") << c.name;
    }
}

// The bounds themselves are never faulty, whether the interval is allowed or forbidden.
TEST(FaultVectors, IntervalBoundsBelongToTheAllowedSide) {
    struct Case {
        const char* name;
        Search search;
        std::vector<WindowVector> vectors;
    };
    const Case cases[] = {
        {"magnitude",
         {.chkAbsInterval = true, .absIntMin = 3, .absIntMax = 5},
         {{3, 0}, {0, 5}, {2.9, 0}, {0, 5.1}, {0, -4}}},
        {"x component",
         {.chkXComp = true, .xCompIntMin = 3, .xCompIntMax = 5},
         {{3, 9}, {5, -9}, {2.9, 0}, {5.1, 0}, {4, 1}}},
        {"y component",
         {.chkYComp = true, .yCompIntMin = 3, .yCompIntMax = 5},
         {{9, 3}, {-9, 5}, {0, 2.9}, {0, 5.1}, {1, 4}}},
    };
    for (const auto& c : cases) {
        // In the magnitude case the values are 3, 5, 2.9, 5.1 and 4 with bounds 3 and 5.
        // Forbidding the outside rejects 2.9 and 5.1; forbidding the inside rejects just the 4,
        // because 3 and 5 are not strictly between the bounds.
        for (bool out : {true, false}) {
            Search s = c.search;
            s.absIntOut = s.xCompIntOut = s.yCompIntOut = out;
            test::Fixture fx;
            FillRow(fx.program.field, c.vectors, "11111");
            s.run(fx.program);
            EXPECT_EQ(test::StatusPicture(fx.program.field)[0], out ? "11..1" : "1111.")
                << c.name << (out ? " outside" : " inside");
        }
    }
}

TEST(FaultVectors, WithoutCriteriaNothingChangesAndNoFertig) {
    test::Fixture fx;
    FillRow(fx.program.field, {{1, 0}, {50, 0}}, "15");
    // No criterion is on, so the mark 5 stays a 5 and still counts as valid, and the log line is
    // left without its ending. With an interval criterion on, the same mark turns invalid, as the
    // case with status 5 before the search shows.
    Search{.type = 4}.run(fx.program);
    EXPECT_EQ(test::StatusPicture(fx.program.field)[0], "15");
    EXPECT_EQ(fx.program.field.ValidVectorCount, 2);
    EXPECT_EQ(fx.log(), "Fehlerhafte Vektoren suchen... ");
}

TEST(FaultVectors, MagnitudeAndArcCos) {
    EXPECT_EQ(Magnitude(3, -4), 5);
    EXPECT_EQ(Magnitude(0, 0), 0);
    EXPECT_EQ(ArcCos(1), 0);
    // The end value is the constant 3.14159265359, not the nearest double to pi, so an exact
    // comparison with std::acos(-1) would fail.
    EXPECT_EQ(ArcCos(-1), 3.14159265359);
    EXPECT_EQ(ArcCos(0), 2 * std::atan(1.0));
    EXPECT_NEAR(ArcCos(0.5), std::acos(0.5), 1e-15);
    EXPECT_NEAR(ArcCos(-0.8), std::acos(-0.8), 1e-15);
    // Arguments outside -1 to 1 raise error 5, so ReferenceFaulty checks the cosine before calling
    // ArcCos.
    for (double bad : {1.0000001, -1.5}) {
        try {
            ArcCos(bad);
            ADD_FAILURE() << bad;
        } catch (const RunError& e) {
            EXPECT_EQ(e.number(), 5);
            EXPECT_EQ(e.description(), "Unzulässiges Argument in ArcCos");
        }
    }
}

// The selection sort exactly as written: largest first, the first maximum above 0 swapped into
// place, positions 1..count.
CompareVector ReferenceMedian(std::vector<WindowVector> list) {
    std::size_t c = list.size();
    if (c == 0) return {};
    auto mag = [&](std::size_t p) { return Magnitude(list[p - 1].x, list[p - 1].y); };
    for (std::size_t a = 1; a + 1 <= c; ++a) {
        // Starting at 0 with a strict comparison picks the first of equal magnitudes and passes
        // over zero vectors. If the rest holds nothing but zero vectors, found stays 0 and no swap
        // happens.
        double largest = 0;
        std::size_t found = 0;
        for (std::size_t b = a; b <= c; ++b)
            if (mag(b) > largest) {
                largest = mag(b);
                found = b;
            }
        // A swap sends the displaced vector to the place of the maximum and so can reorder ties.
        // From (1, 0), (0, 5), (0, 1), (5, 0), (0, -1) the first two swaps give (0, 5), (5, 0),
        // (0, 1), (1, 0), (0, -1), and the median is (0, 1), not (1, 0) as with a stable sort.
        if (found) std::swap(list[a - 1], list[found - 1]);
    }
    // An even count averages the two middle vectors and, separately, their magnitudes. Magnitudes
    // 3, 1, 4, 2 sort so that (0, 3) and (0, -2) are in the middle: the vector is (0, 0.5), the
    // reference 2.5 and not 0.5.
    if (c % 2 == 0) {
        const WindowVector &p = list[c / 2 - 1], &q = list[c / 2];
        return {(p.x + q.x) / 2, (p.y + q.y) / 2, (mag(c / 2) + mag(c / 2 + 1)) / 2, true};
    }
    const WindowVector& m = list[(c - 1) / 2];
    return {m.x, m.y, mag((c - 1) / 2 + 1), true};
}

void ExpectSame(const CompareVector& got, const CompareVector& want, const std::string& what) {
    // The doubles are compared exactly, so both sides have to pick the same vectors and average
    // them in the same way.
    EXPECT_EQ(got.available, want.available) << what;
    EXPECT_EQ(got.x, want.x) << what;
    EXPECT_EQ(got.y, want.y) << what;
    EXPECT_EQ(got.reference, want.reference) << what;
}

TEST(FaultVectors, MedianFollowsTheSelectionSortIncludingTies) {
    struct Case {
        const char* name;
        std::vector<WindowVector> list;
        CompareVector median;
    };
    const Case cases[] = {
        {"magnitudes 3 1 4 2", {{0, 3}, {1, 0}, {4, 0}, {0, -2}}, {0, 0.5, 2.5, true}},
        {"odd count", {{5, 0}, {1, 0}, {0, -3}}, {0, -3, 3, true}},
        {"single", {{2, 1}}, {2, 1, Magnitude(2, 1), true}},
        {"ties keep their order", {{5, 0}, {0, 5}, {3, 4}, {-5, 0}}, {1.5, 4.5, 5, true}},
        // swaps move (0, 1) before (1, 0), so a stable sort would pick the wrong one
        {"swaps reorder ties", {{1, 0}, {0, 5}, {0, 1}, {5, 0}, {0, -1}}, {0, 1, 1, true}},
        {"zero vectors stay", {{0, 0}, {0, 0}, {3, 0}}, {0, 0, 0, true}},
        {"empty", {}, {0, 0, 0, false}},
    };
    for (const auto& c : cases) {
        ExpectSame(test::MedianByMagnitude(c.list), c.median, c.name);
        // The reference is held to the same hand-worked medians, since the later tests rely on it.
        ExpectSame(ReferenceMedian(c.list), c.median, std::string("reference ") + c.name);
    }
}

TEST(FaultVectors, MedianMatchesTheDirectSortOnRandomTiedLists) {
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> component(-3, 3);
    // Rounds up to 2984 cycle through sizes 0 to 59. The last 15 have 1669 to 1680 and then 1600
    // to 1602 vectors; 1680 is the full 41 x 41 window without its centre.
    for (int round = 0; round < 3000; ++round) {
        // mostly small windows, a few as large as a 41 x 41 window
        std::size_t size = round < 2985 ? static_cast<std::size_t>(round % 60)
                                        : static_cast<std::size_t>(1600 + round % 81);
        std::vector<WindowVector> list(size);
        // Halves from -1.5 to 1.5 allow just 49 different vectors, so larger lists are full of
        // equal magnitudes.
        for (auto& v : list)
            v = {0.5 * component(random), 0.5 * component(random)};
        ExpectSame(test::MedianByMagnitude(list), ReferenceMedian(list),
                   "round " + std::to_string(round));
        if (HasFailure()) return;
    }
}

// The criteria written out plainly, against a compare vector.
bool ReferenceFaulty(const Search& s, double x, double y, const CompareVector& c) {
    double m = Magnitude(x, y);
    auto interval = [](double v, bool out, double low, double high) {
        return out ? v < low || v > high : low < v && v < high;
    };
    // holding counts the enabled criteria that call the vector faulty: OR needs one of them, AND
    // needs all. With none enabled, AND would compare 0 with 0 and report a fault, so callers
    // switch at least one on.
    int holding = 0, enabled = 0;
    if (s.chkAbsDeviation) {
        ++enabled;
        // A missing or zero reference makes the vector faulty outright. Otherwise the deviation in
        // percent is compared without a division, and a deviation equal to the limit passes.
        holding += !(c.reference > 0) || !c.available ||
                   c.reference * s.absDeviation < std::fabs(c.reference - m) * 100;
    }
    if (s.chkDirDeviation) {
        ++enabled;
        double cm = Magnitude(c.x, c.y);
        // An angle needs two vectors of nonzero length; this check also keeps the divisions below
        // away from zero.
        if (!(cm > 0) || !(m > 0) || !c.available) {
            ++holding;
        } else {
            double cosine = (c.y * y + c.x * x) / m / cm;
            // Rounding can push the cosine of parallel vectors just past 1. Such a value, or NaN,
            // counts as faulty here, and the || keeps it from ArcCos, which would throw. A NaN
            // limit makes the second comparison false, so the angle then passes.
            holding +=
                !(std::fabs(cosine) <= 1) || ArcCos(cosine) / 3.141592654 * 180 > s.dirDeviation;
        }
    }
    if (s.chkAbsInterval) ++enabled, holding += interval(m, s.absIntOut, s.absIntMin, s.absIntMax);
    if (s.chkXComp) ++enabled, holding += interval(x, s.xCompIntOut, s.xCompIntMin, s.xCompIntMax);
    if (s.chkYComp) ++enabled, holding += interval(y, s.yCompIntOut, s.yCompIntMin, s.yCompIntMax);
    return s.logicalOr ? holding > 0 : holding == enabled;
}

// The valid neighbours of (i, j) in the window, gathered as written: columns outer, rows inner,
// the point itself left out, the bounds in 64 bits.
std::vector<WindowVector> ReferenceWindow(const VectorField& f, int i, int j, std::int32_t hx,
                                          std::int32_t hy) {
    std::vector<WindowVector> list;
    // In 32 bits, centre 1 minus a half-width of -2147483648 would overflow; in 64 bits it gives
    // 2147483649, and the loop ends before its first step.
    auto low = [](int centre, std::int32_t half) {
        return std::max<long long>(1, static_cast<long long>(centre) - half);
    };
    auto high = [](int centre, std::int32_t half, int count) {
        return std::min<long long>(count, static_cast<long long>(centre) + half);
    };
    // A negative half-width puts the low bound above the high one: centre 3 with -1 gives 4 and 2,
    // so the list stays empty. The column-first order decides which of equal magnitudes the median
    // picks and has to stay.
    for (long long n = low(i, hx); n <= high(i, hx, f.ColumnCount); ++n)
        for (long long m = low(j, hy); m <= high(j, hy, f.RowCount); ++m) {
            int c = static_cast<int>(n), r = static_cast<int>(m);
            // Status above 0 includes fault marks, so marked points still serve as neighbours.
            if ((c != i || r != j) && f.VecStatus(c, r) > 0)
                list.push_back({f.CompX(c, r), f.CompY(c, r)});
        }
    return list;
}

CompareVector ReferenceLocalMean(const std::vector<WindowVector>& list) {
    if (list.empty()) return {};
    double sx = 0, sy = 0, sm = 0;
    for (const WindowVector& v : list)
        sx += v.x, sy += v.y, sm += Magnitude(v.x, v.y);
    auto n = static_cast<double>(list.size());
    // The reference is the mean of the magnitudes, not the magnitude of the mean: neighbours (1,
    // 0) and (-1, 0) give the vector (0, 0) but the reference 1. The magnitude test can pass there
    // while the direction test finds no direction.
    return {sx / n, sy / n, sm / n, true};
}

CompareVector ReferenceFieldMean(const VectorField& f) {
    double sx = 0, sy = 0;
    int count = 0;
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j)
            if (f.VecStatus(i, j) > 0) sx += f.CompX(i, j), sy += f.CompY(i, j), ++count;
    if (count == 0) return {};
    // Here the reference is the length of the mean vector, unlike the local mean, so opposite
    // vectors can cancel to 0.
    return {sx / count, sy / count, Magnitude(sx / count, sy / count), true};
}

// The whole search as it ran before: each window gathered as written and, for the median,
// ordered by the direct selection sort; every test sees the field as it was when the search
// began.
std::vector<std::int32_t> ReferenceSearch(const VectorField& f, const Search& s) {
    // Results go to a separate list and the field stays untouched, so a vector found faulty early
    // still counts as a neighbour of later ones.
    std::vector<std::int32_t> statuses;
    const CompareVector fieldMean = ReferenceFieldMean(f);
    const CompareVector user{s.userX, s.userY, Magnitude(s.userX, s.userY), true};
    for (int i = 1; i <= f.ColumnCount; ++i) {
        for (int j = 1; j <= f.RowCount; ++j) {
            std::int32_t status = f.VecStatus(i, j);
            if (status >= 1) {
                CompareVector c = s.type == CompareFieldMean ? fieldMean : user;
                if (s.type == CompareLocalMean)
                    c = ReferenceLocalMean(ReferenceWindow(f, i, j, s.windowX, s.windowY));
                else if (s.type == CompareLocalMedian)
                    c = ReferenceMedian(ReferenceWindow(f, i, j, s.windowX, s.windowY));
                // A point marked before the search turns invalid even when the criteria accept it.
                if (ReferenceFaulty(s, f.CompX(i, j), f.CompY(i, j), c) ||
                    status == StatusFaultMark)
                    status = StatusInvalid;
            }
            statuses.push_back(status);
        }
    }
    return statuses;
}

std::vector<std::int32_t> Statuses(const VectorField& f) {
    std::vector<std::int32_t> statuses;
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j)
            statuses.push_back(f.VecStatus(i, j));
    return statuses;
}

// Every status, the count of valid vectors and the log against the search as it ran before.
void ExpectSearchMatchesReference(test::Fixture& fx, const Search& s, const std::string& what) {
    VectorField& f = fx.program.field;
    std::vector<std::int32_t> expected = ReferenceSearch(f, s);
    int before = f.ValidVectorCount;
    int invalidated = 0;
    // The expected list runs column by column: with 17 rows, column 2, row 3 is entry (2 - 1) * 17
    // + 3 - 1 = 19. Counted are the points that had a status above 0 and are expected at 0, which
    // is how far the valid count must drop.
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j)
            invalidated += f.VecStatus(i, j) > 0 &&
                           expected[static_cast<std::size_t>((i - 1) * f.RowCount + j - 1)] == 0;
    s.run(fx.program);
    EXPECT_EQ(Statuses(f), expected) << what;
    EXPECT_EQ(f.ValidVectorCount, before - invalidated) << what;
    EXPECT_EQ(fx.log(), "Fehlerhafte Vektoren suchen... fertig\r\n") << what;
}

void ExpectMedianSearchMatchesReference(test::Fixture& fx, Search s, const std::string& what) {
    s.type = CompareLocalMedian;
    ExpectSearchMatchesReference(fx, s, what);
}

TEST(FaultVectors, MedianSearchMatchesTheDirectSortOnRandomFields) {
    std::mt19937 random(815);
    std::uniform_int_distribution<int> component(-2, 2), status(-1, 6);
    for (auto [wx, wy] : {std::pair{1, 1}, {2, 1}, {0, 3}, {4, 4}}) {
        test::Fixture fx;
        FillField(fx.program.field, 23, 17, [&](int, int) {
            // Of the eight values from -1 to 6, those above 1 become valid, so about three
            // quarters of the points are valid and the rest are 0 or -1.
            int s = status(random);
            return PointValue{1.0 * component(random), 1.0 * component(random),
                              s > 1 ? StatusValid : s};
        });
        ExpectMedianSearchMatchesReference(
            fx, {.chkAbsDeviation = true, .absDeviation = 30, .windowX = wx, .windowY = wy},
            std::to_string(wx) + "x" + std::to_string(wy));
    }
}

// Every combination of criteria with the median, on fields where equal magnitudes with different
// components abound ((3, 4), (4, 3), (5, 0) and (0, -5) all have magnitude 5), with zero vectors,
// masked, invalid and already marked points, in windows from none to more than the grid.
TEST(FaultVectors, MedianSearchWithEveryCriterionMatchesTheDirectSortOnTiedFields) {
    const Search criteria[] = {
        {.chkAbsDeviation = true, .absDeviation = 20},
        {.chkDirDeviation = true, .dirDeviation = 25},
        {.chkAbsDeviation = true, .absDeviation = 20, .chkDirDeviation = true, .dirDeviation = 25},
        {.chkAbsDeviation = true,
         .absDeviation = 20,
         .chkDirDeviation = true,
         .dirDeviation = 25,
         .logicalOr = false},
        {.chkAbsDeviation = true,
         .absDeviation = 10,
         .chkXComp = true,
         .xCompIntOut = false,
         .xCompIntMin = -3.5,
         .xCompIntMax = 3.5,
         .logicalOr = false},
        {.chkAbsInterval = true,
         .absIntMin = 1,
         .absIntMax = 4.5,
         .chkDirDeviation = true,
         .dirDeviation = 40,
         .chkYComp = true,
         .yCompIntMin = -4,
         .yCompIntMax = 4},
    };
    // These run from no neighbour at all through a strip wider than the grid to the whole grid. A
    // negative half-width in one direction empties the window whatever the other is.
    const std::pair<std::int32_t, std::int32_t> windows[] = {
        {0, 0}, {1, 1}, {3, 2}, {5, 5}, {40, 1}, {INT_MAX, INT_MAX}, {-1, 4}, {INT_MIN, INT_MAX}};
    const std::pair<int, int> sizes[] = {{19, 14}, {1, 29}, {29, 1}};
    const double components[] = {3, 4, 0, 5, -3, -4, -5};
    std::mt19937 random(4242);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(components) - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    for (std::size_t k = 0; k < std::size(criteria); ++k)
        for (auto [wx, wy] : windows)
            for (auto [columns, rows] : sizes) {
                test::Fixture fx;
                FillField(fx.program.field, columns, rows, [&](int, int) {
                    PointValue v{components[pick(random)], components[pick(random)]};
                    if (percent(random) < 8) v.x = v.y = 0;
                    int s = percent(random);
                    // Out of 100 draws, about 8 give invalid, 4 masked, 4 the fault mark 5 and 84
                    // valid points.
                    v.status = s < 8 ? StatusInvalid : s < 12 ? StatusMasked : s < 16 ? 5 : 1;
                    return v;
                });
                Search s = criteria[k];
                s.windowX = wx;
                s.windowY = wy;
                ExpectMedianSearchMatchesReference(
                    fx, s,
                    "criteria " + std::to_string(k) + ", window " + std::to_string(wx) + "," +
                        std::to_string(wy) + ", " + std::to_string(columns) + "x" +
                        std::to_string(rows));
                // The 6 criteria, 8 windows and 3 sizes make 144 fields; stopping at the first
                // mismatch keeps the output readable.
                if (HasFailure()) return;
            }
}

TEST(FaultVectors, MedianSearchOnMeasuredFields) {
    const Search magnitude{.chkAbsDeviation = true, .absDeviation = 50};
    const Search either{
        .chkAbsDeviation = true, .absDeviation = 50, .chkDirDeviation = true, .dirDeviation = 30};
    struct Case {
        const char* field;
        Search search;
        std::int32_t half;
    };
    const Case cases[] = {
        {"krd/cavity/day2a005000.krd", magnitude, 1}, {"krd/cavity/day2a005000.krd", either, 1},
        {"krd/cavity/day2a005000.krd", either, 6},    {"krd/soapfilm/Run000003.krd", either, 1},
        {"krd/soapfilm/Run000003.krd", either, 6},
    };
    for (const Case& c : cases) {
        test::Fixture fx;
        LoadVectorField(fx.program, test::RealField(c.field));
        ASSERT_FALSE(fx.program.run.AbortFile) << fx.log();
        // The later check expects the count to fall by the number of invalidated points, so it
        // must match the statuses before the search.
        fx.program.field.ValidVectorCount = test::CountValidStatuses(fx.program.field);
        int before = fx.program.field.ValidVectorCount;
        // Removes what loading logged, because the log is compared as a whole.
        fx.program.log.clear();
        Search s = c.search;
        s.windowX = s.windowY = c.half;
        ExpectMedianSearchMatchesReference(
            fx, s, std::string(c.field) + " half " + std::to_string(c.half));
        EXPECT_LT(fx.program.field.ValidVectorCount, before); // a measured field has outliers
    }
}

// A macro file may hold any window size. Every kind of compare vector with half-widths at the
// ends of the stored range and around the point where their product leaves 64 bits, in X and Y
// alike and mixed; the sanitizer build stops at any overflow on the way.
TEST(FaultVectors, AnyStoredWindowSizeWithEveryKindOfCompareVector) {
    // For -1518500251 the width 2h + 1 is -3037000501, whose square, about 9.2233720431e18, just
    // exceeds the signed 64-bit limit of about 9.2233720369e18. On the 7 x 6 field, 199 and larger
    // values cover the whole grid and the negative ones hold no neighbour.
    const std::int32_t halves[] = {INT32_MIN, INT32_MIN + 1, -1'518'500'251, -65'536,  -2, -1,
                                   0,         199,           INT32_MAX - 1,  INT32_MAX};
    const double components[] = {3, 4, 0, 5, -3, -4};
    std::mt19937 random(2718);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(components) - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    // Relies on the kinds being consecutive numbers. The windows do not enter into the field mean
    // and user vector, yet those kinds must still accept each size.
    for (std::int16_t kind = CompareLocalMean; kind <= CompareUserVector; ++kind)
        for (std::int32_t hx : halves)
            for (std::int32_t hy : halves) {
                test::Fixture fx;
                FillField(fx.program.field, 7, 6, [&](int, int) {
                    int s = percent(random);
                    return PointValue{components[pick(random)], components[pick(random)],
                                      s < 10   ? StatusInvalid
                                      : s < 15 ? StatusMasked
                                               : 1};
                });
                Search s{.chkAbsDeviation = true,
                         .absDeviation = 20,
                         .chkDirDeviation = true,
                         .dirDeviation = 25,
                         .type = kind,
                         .windowX = hx,
                         .windowY = hy,
                         .userX = 3,
                         .userY = 4};
                ExpectSearchMatchesReference(fx, s,
                                             "kind " + std::to_string(kind) + ", window " +
                                                 std::to_string(hx) + "," + std::to_string(hy));
                if (HasFailure()) return;
            }
}

// The angle test with limits at the ends of its range, beyond them and NaN, alone and joined by
// AND with the magnitude test, for every kind of compare vector, on continuous components with
// zero vectors, invalid and masked points.
TEST(FaultVectors, DirectionLimitsOfEveryKindMatchThePlainFormula) {
    // Computed angles end slightly below 180, because ArcCos(-1) is divided by a pi rounded
    // upwards; 180, 200 and 1e300 therefore reject no angle, while -10 rejects them all. With NaN
    // the comparison is false, so no angle exceeds the limit.
    const double limits[] = {
        0, 1e-3, 30, 179.99, 180, 200, -10, 1e300, std::numeric_limits<double>::quiet_NaN()};
    std::mt19937 random(3141);
    std::uniform_real_distribution<double> component(-1, 1);
    std::uniform_int_distribution<int> percent(0, 99);
    for (std::int16_t kind = CompareLocalMean; kind <= CompareUserVector; ++kind)
        for (double limit : limits)
            for (bool alone : {true, false}) {
                test::Fixture fx;
                FillField(fx.program.field, 15, 12, [&](int, int) {
                    PointValue v{component(random), component(random)};
                    int s = percent(random);
                    if (s < 5) v.x = v.y = 0;
                    v.status = s < 10 ? StatusInvalid : s < 14 ? StatusMasked : StatusValid;
                    return v;
                });
                // With the magnitude test off, AND over a single criterion gives the same result
                // as OR, so both turns can share logicalOr = false.
                Search s{.chkAbsDeviation = !alone,
                         .absDeviation = 40,
                         .chkDirDeviation = true,
                         .dirDeviation = limit,
                         .type = kind,
                         .userX = 0.3,
                         .userY = -0.2,
                         .logicalOr = false};
                ExpectSearchMatchesReference(fx, s,
                                             "kind " + std::to_string(kind) + ", limit " +
                                                 std::to_string(limit) +
                                                 (alone ? "" : " with the magnitude test"));
                if (HasFailure()) return;
            }
}

} // namespace
} // namespace marovane

#include "fields/median/LocalMedians.h"
#include "fields/files/FieldLoader.h"
#include "fields/median/SearchWindow.h"
#include "fields/operations/FaultVectors.h"
#include "tests/MedianByMagnitude.h"
#include "tests/SameCompareVectors.h"
#include "tests/SyntheticField.h"
#include "tests/TestSupport.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace marovane {
namespace {

// The median compare vector as the search found it point by point: the window's list gathered
// columns outer, rows inner, and ordered by the selection sort.
std::vector<CompareVector> PointByPointMedians(const VectorField& f, std::int32_t hx,
                                               std::int32_t hy) {
    std::vector<CompareVector> medians(f.VecStatus.count());
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j) {
            if (f.VecStatus(i, j) < 1) continue;
            std::vector<WindowVector> list;
            ForEachNeighbour(f, WindowAround(f, hx, hy, i, j), i, j, [&](int n, int m) {
                list.push_back({f.CompX(n, m), f.CompY(n, m)});
            });
            medians[static_cast<std::size_t>(i - 1) +
                    static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(f.ColumnCount)] =
                test::MedianByMagnitude(list);
        }
    return medians;
}

// Every compare vector bit for bit, -0 and NaN included, by the automatic plan and by each
// method forced: the direct selection, the sliding ranks on one thread and on three.
void ExpectSameMedians(const VectorField& f, std::int32_t hx, std::int32_t hy,
                       const std::string& what, bool direct = true) {
    std::vector<CompareVector> want = PointByPointMedians(f, hx, hy);
    std::vector<std::pair<const char*, MedianPlan>> plans = {
        {"automatic", PlanLocalMedians(f, hx, hy)}, {"sliding", {true, 1}}, {"threads", {true, 3}}};
    if (direct) plans.push_back({"direct", {false, 1}});
    for (const auto& [name, plan] : plans) {
        std::vector<CompareVector> got = LocalMedians(f, hx, hy, plan);
        test::ExpectSameCompareVectors(f, got, want, what + ", " + name);
    }
}

// Components from a coarse set, so that equal magnitudes with different components abound:
// (3, 4), (4, 3), (5, 0), (0, -5), (-0, 5) all have magnitude 5.
struct TiedField {
    std::vector<double> components;
    int zeroPercent;
    test::StatusShares statuses;

    void fill(VectorField& f, int columns, int rows, std::mt19937& random) const {
        std::uniform_int_distribution<std::size_t> pick(0, components.size() - 1);
        std::uniform_int_distribution<int> percent(0, 99);
        test::FillField(f, columns, rows, [&](int, int) {
            test::PointValue v{components[pick(random)], components[pick(random)], StatusValid};
            if (percent(random) < zeroPercent) v.x = v.y = 0;
            v.status = statuses.draw(random);
            return v;
        });
    }
};

struct TiedCase {
    const char* name;
    TiedField field; // no components: 200 continuous ones
};

std::vector<TiedCase> TiedCases() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    return {
        {"magnitude 5 in many ways", {{3, 4, 0, 5, -3, -4, -5, -0.0}, 5, {10, 5, 5}}},
        {"two values", {{1, -1}, 0, {0, 0, 0}}},
        {"mostly zero vectors", {{0, 0, 0, 3, 4}, 60, {5, 0, 0}}},
        {"one value", {{2}, 0, {30, 10, 10}}},
        {"NaN and infinity", {{3, 4, nan, inf, -inf, 0}, 5, {5, 5, 0}}},
        {"continuous", {{}, 0, {10, 0, 0}}},
    };
}

// Every case on every size with every pair of half-widths.
void ExpectSameOnTiedFields(const std::vector<TiedCase>& cases,
                            const std::vector<test::GridSize>& sizes,
                            const std::vector<test::Halves>& halves, std::uint32_t seed) {
    std::mt19937 random(seed);
    for (const TiedCase& c : cases) {
        TiedField tied = c.field;
        if (tied.components.empty())
            for (int k = 0; k < 200; ++k)
                tied.components.push_back(std::uniform_real_distribution<double>(-2, 2)(random));
        test::ForEveryGridAndWindow(
            c.name, sizes, halves,
            [&](VectorField& f, int columns, int rows) { tied.fill(f, columns, rows, random); },
            [](const VectorField& f, std::int32_t hx, std::int32_t hy, const std::string& what) {
                ExpectSameMedians(f, hx, hy, what);
            });
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(LocalMedians, EqualThePointByPointSelectionOnTiedFields) {
    ExpectSameOnTiedFields(TiedCases(), {{23, 17}, {1, 31}, {31, 1}, {9, 40}, {2, 2}, {1, 1}},
                           {{0, 0},
                            {1, 1},
                            {2, 1},
                            {0, 5},
                            {5, 0},
                            {3, 3},
                            {4, 7},
                            {12, 9},
                            {30, 30},
                            {INT_MAX, INT_MAX},
                            {INT_MAX, 2},
                            {-1, 3},
                            {INT_MIN, INT_MAX}},
                           20240611);
}

// Windows of up to 24 neighbours (5 x 5) are ranked by float keys of the magnitudes: the same
// medians also where distinct magnitudes are equal as floats (near 1, beyond the float range,
// below it), and on grids narrower than the window.
TEST(LocalMedians, ShortWindowsEqualThePointByPointSelection) {
    std::vector<TiedCase> cases = TiedCases();
    cases.push_back({"equal as floats",
                     {{1, 1 + 0x1p-30, 1 + 0x1p-29, 1 - 0x1p-31, -1, 0x1p-40}, 0, {5, 0, 0}}});
    cases.push_back({"beyond the float range", {{1e100, 2e100, -3e100, 5e40, 1}, 0, {5, 0, 0}}});
    cases.push_back({"below the float range", {{1e-50, 2e-50, -3e-50, 1e-46}, 0, {5, 0, 0}}});
    ExpectSameOnTiedFields(cases, {{23, 17}, {1, 31}, {31, 1}, {2, 9}, {3, 3}, {2, 2}, {1, 1}},
                           {{0, 0},
                            {1, 1},
                            {1, 0},
                            {0, 1},
                            {0, 4},
                            {4, 0},
                            {2, 0},
                            {-1, 1},
                            {2, 1},
                            {1, 2},
                            {2, 2},
                            {0, 12},
                            {12, 0}},
                           1618);
}

// Large windows on fields whose components come in steps, as a peak fit of limited resolution
// gives them: magnitude groups of hundreds of members, most of them carried off by larger
// magnitudes before their turn.
TEST(LocalMedians, EqualThePointByPointSelectionInLargeWindowsOnStepFields) {
    struct Case {
        const char* name;
        double step;
        int extent; // components from -extent to extent steps
        int columns, rows;
        std::int32_t halfX, halfY;
    };
    const Case cases[] = {
        {"whole numbers, whole field", 1, 3, 52, 40, INT_MAX, INT_MAX},
        {"whole numbers, 41 x 25", 1, 3, 52, 40, 20, 12},
        {"sixteenths, whole field", 1.0 / 16, 24, 40, 52, INT_MAX, INT_MAX},
        {"sixteenths, 31 x 31", 1.0 / 16, 24, 52, 40, 15, 15},
        {"sixteenths, 3 x 61", 1.0 / 16, 24, 52, 40, 1, 30},
    };
    std::mt19937 random(31337);
    for (const Case& c : cases) {
        std::uniform_int_distribution<int> steps(-c.extent, c.extent), percent(0, 99);
        test::Fixture fx;
        test::FillField(fx.program.field, c.columns, c.rows, [&](int, int) {
            int s = percent(random);
            return test::PointValue{c.step * steps(random), c.step * steps(random),
                                    s < 5   ? StatusInvalid
                                    : s < 7 ? StatusMasked
                                            : StatusValid};
        });
        ExpectSameMedians(fx.program.field, c.halfX, c.halfY, c.name, false);
        if (HasFailure()) return;
    }
}

TEST(LocalMedians, EqualThePointByPointSelectionOnMeasuredFields) {
    struct Case {
        const char* field;
        std::int32_t halfX, halfY;
    };
    const Case cases[] = {
        {"krd/soapfilm/Run000001.krd", 1, 1},     {"krd/soapfilm/Run000001.krd", 3, 3},
        {"krd/soapfilm/Run000001.krd", 10, 4},    {"krd/cavity/day2a005000.krd", 2, 5},
        {"krd/cavity/day2a005000.krd", 100, 100},
    };
    for (const Case& c : cases) {
        test::Fixture fx;
        LoadVectorField(fx.program, test::RealField(c.field));
        ASSERT_FALSE(fx.program.run.AbortFile) << fx.log();
        ExpectSameMedians(fx.program.field, c.halfX, c.halfY,
                          std::string(c.field) + " half " + std::to_string(c.halfX) + "," +
                              std::to_string(c.halfY),
                          c.halfX < 10);
    }
}

} // namespace
} // namespace marovane

#include "fields/operations/LocalMeans.h"
#include "fields/ThreadChunks.h"
#include "fields/files/FieldLoader.h"
#include "tests/PointByPointMeans.h"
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

// The means of every column by grid index, the columns taken in the given order from addends
// kept a window's width at a time.
std::vector<CompareVector> MeansByColumns(const VectorField& f, std::int32_t hx, std::int32_t hy,
                                          bool leftToRight) {
    std::vector<CompareVector> means(f.VecStatus.count());
    std::vector<CompareVector> column(static_cast<std::size_t>(f.RowCount));
    LocalMeanColumns columns(f, hx, hy);
    for (int t = 0; t < f.ColumnCount; ++t) {
        int i = leftToRight ? 1 + t : f.ColumnCount - t;
        columns.column(i, column.data());
        for (int j = 1; j <= f.RowCount; ++j)
            if (f.VecStatus(i, j) >= 1) means[GridIndex(f, i, j)] = column[j - 1];
    }
    return means;
}

// Every compare vector bit for bit, -0 and NaN included, against the point-by-point sums: column
// by column left to right, as the search takes them, and right to left; from every column kept,
// on one thread, on three, on every hardware thread and by the automatic plan.
void ExpectSameMeans(const VectorField& f, std::int32_t hx, std::int32_t hy,
                     const std::string& what) {
    const std::vector<CompareVector> want = test::PointByPointMeans(f, hx, hy);
    const std::pair<const char*, std::vector<CompareVector>> methods[] = {
        {"left to right", MeansByColumns(f, hx, hy, true)},
        {"right to left", MeansByColumns(f, hx, hy, false)},
        {"one thread", LocalMeans(f, hx, hy, 1)},
        {"three threads", LocalMeans(f, hx, hy, 3)},
        {"all threads", LocalMeans(f, hx, hy, AvailableThreads())},
        {"automatic", LocalMeans(f, hx, hy)}};
    for (const auto& [name, got] : methods) {
        test::ExpectSameCompareVectors(f, got, want, what + ", " + name);
    }
}

// Components over seven decades with a share of special values, so that any other order of
// addition changes last bits; dropouts, masked and already marked points.
struct MeanField {
    const char* name;
    int specialPercent;
    test::StatusShares statuses;

    void fill(VectorField& f, int columns, int rows, std::mt19937& random) const {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const double specials[] = {nan,   inf,    -inf,    1e300, -1e300,
                                   1e200, 4e-320, -4e-320, -0.0,  0.0};
        std::uniform_real_distribution<double> mantissa(-1, 1);
        std::uniform_int_distribution<int> decade(-3, 3), percent(0, 99);
        std::uniform_int_distribution<std::size_t> special(0, std::size(specials) - 1);
        auto component = [&] {
            if (percent(random) < specialPercent) return specials[special(random)];
            return mantissa(random) * std::pow(10.0, decade(random));
        };
        test::FillField(f, columns, rows, [&](int, int) {
            test::PointValue v{component(), component(), StatusValid};
            v.status = statuses.draw(random);
            return v;
        });
    }
};

void ExpectSameOnFields(const std::vector<MeanField>& fields,
                        const std::vector<test::GridSize>& sizes,
                        const std::vector<test::Halves>& halves, std::uint32_t seed) {
    std::mt19937 random(seed);
    for (const MeanField& kind : fields) {
        test::ForEveryGridAndWindow(
            kind.name, sizes, halves,
            [&](VectorField& f, int columns, int rows) { kind.fill(f, columns, rows, random); },
            ExpectSameMeans);
        if (::testing::Test::HasFailure()) return;
    }
}

const std::vector<MeanField> Fields = {
    {"continuous with dropouts", 0, {12, 0, 0}},
    {"dropouts, masked and marked points", 0, {10, 5, 5}},
    {"NaN, infinity, huge, denormal and signed zeros", 15, {10, 3, 3}},
    {"few valid points", 5, {80, 5, 0}},
};

// Windows cut at every border of grids whose rows fill the side-by-side runs partly, and 1 x N
// and N x 1 grids; windows of none, of one point, of one line and larger than the grid.
TEST(LocalMeans, EqualThePointByPointSumsOnSmallGrids) {
    ExpectSameOnFields(Fields, {{23, 17}, {9, 16}, {5, 31}, {1, 40}, {40, 1}, {2, 2}, {1, 1}},
                       {{0, 0},
                        {1, 1},
                        {2, 1},
                        {0, 5},
                        {5, 0},
                        {3, 3},
                        {7, 4},
                        {12, 9},
                        {21, 2},
                        {INT_MAX, INT_MAX},
                        {INT_MAX, 0},
                        {0, INT_MAX},
                        {-1, 3},
                        {3, -1},
                        {INT_MIN, INT_MAX}},
                       9001);
}

// The dialog's windows of 1 x 399 and 399 x 1 and its largest, 399 x 399, cut to grids larger
// and smaller than they are.
TEST(LocalMeans, EqualThePointByPointSumsInTheDialogsLargestWindows) {
    ExpectSameOnFields(Fields, {{450, 3}, {3, 450}, {41, 29}},
                       {{0, 199}, {199, 0}, {199, 199}, {20, 20}}, 4711);
}

TEST(LocalMeans, EqualThePointByPointSumsOnMeasuredFields) {
    for (const char* name : {"krd/cavity/day2a005000.krd", "krd/soapfilm/Run000003.krd"}) {
        test::Fixture fx;
        LoadVectorField(fx.program, test::RealField(name));
        ASSERT_FALSE(fx.program.run.AbortFile) << fx.log();
        for (std::int32_t half : {1, 6, 30})
            ExpectSameMeans(fx.program.field, half, half,
                            std::string(name) + " half " + std::to_string(half));
    }
}

} // namespace
} // namespace marovane

/*
 * Compares two lists of compare vectors by their bits and drives such checks over many grid sizes
 * and windows. A check passed to ForEveryGridAndWindow can call ExpectSameCompareVectors, whose
 * failures then end the sweep.
 */
#include "tests/SameCompareVectors.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>

namespace marovane::test {

namespace {

// Comparing with == would take -0 for 0 and would never match a NaN with itself.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace

void ExpectSameCompareVectors(const VectorField& f, const std::vector<CompareVector>& got,
                              const std::vector<CompareVector>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    int wrong = 0;
    for (std::size_t p = 0; p < got.size() && wrong < 3; ++p) {
        const CompareVector &g = got[p], &w = want[p];
        if (g.available == w.available && SameBits(g.x, w.x) && SameBits(g.y, w.y) &&
            SameBits(g.reference, w.reference))
            continue;
        ++wrong;
        // The index runs along a row first and is turned into a column and row counted from 1:
        // with 4 columns, p = 6 gives 6 % 4 + 1 = 3 and 6 / 4 + 1 = 2.
        ADD_FAILURE() << what << ", at point " << p % static_cast<std::size_t>(f.ColumnCount) + 1
                      << "," << p / static_cast<std::size_t>(f.ColumnCount) + 1 << ": got (" << g.x
                      << ", " << g.y << ", " << g.reference << ", " << g.available << "), want ("
                      << w.x << ", " << w.y << ", " << w.reference << ", " << w.available << ")";
    }
}

void ForEveryGridAndWindow(const std::string& name, const std::vector<GridSize>& sizes,
                           const std::vector<Halves>& halves,
                           const std::function<void(VectorField&, int, int)>& fill,
                           const std::function<void(const VectorField&, std::int32_t, std::int32_t,
                                                    const std::string&)>& check) {
    for (const GridSize& size : sizes)
        for (auto [hx, hy] : halves) {
            VectorField f;
            fill(f, size.columns, size.rows);
            check(f, hx, hy,
                  name + " " + std::to_string(size.columns) + "x" + std::to_string(size.rows) +
                      " half " + std::to_string(hx) + "," + std::to_string(hy));
            // HasFailure covers the whole running test, so a failure from before this call also
            // ends the sweep after its first case.
            if (::testing::Test::HasFailure()) return;
        }
}

} // namespace marovane::test

#pragma once
// Counts of the valid points in rectangles of a field, which give a point's place in a window's
// list without walking the window.
#include "fields/VectorField.h"
#include "fields/median/SearchWindow.h"

#include <cstdint>
#include <vector>

namespace marovane {

// Counts of valid points over rectangles of the grid, from a table of sums.
class ValidCounts {
  public:
    explicit ValidCounts(const VectorField& f);
    // Valid points in columns c0..c1 by rows r0..r1; c1 >= c0 - 1 and r1 >= r0 - 1, so that an
    // empty range counts 0.
    std::int32_t rect(int c0, int c1, int r0, int r1) const {
        return sum(c1, r1) - sum(c0 - 1, r1) - sum(c1, r0 - 1) + sum(c0 - 1, r0 - 1);
    }
    std::int32_t within(const Window& w) const {
        return w.empty() ? 0 : rect(w.firstColumn, w.lastColumn, w.firstRow, w.lastRow);
    }
    // Valid points in column n above row r.
    std::int32_t above(int n, int r) const { return rect(n, n, 1, r - 1); }

  private:
    std::int32_t sum(int i, int j) const {
        return sums_[static_cast<std::size_t>(i) * rowsPlusOne_ + static_cast<std::size_t>(j)];
    }
    std::size_t rowsPlusOne_;
    std::vector<std::int32_t> sums_; // valid points in columns 1..i, rows 1..j
};

} // namespace marovane

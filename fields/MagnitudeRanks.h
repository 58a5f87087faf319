#pragma once
// The valid vectors of a field ranked by magnitude for the median of the fault-vector search.
#include "fields/SearchWindow.h"
#include "fields/VectorField.h"

#include <cstdint>
#include <vector>

namespace marovane {

// The index of (i, j) in the grid's memory, column fastest.
inline std::size_t GridIndex(const VectorField& f, int i, int j) {
    return static_cast<std::size_t>(i - 1) +
           static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(f.ColumnCount);
}

// True when the vectors at grid indices p and q have bit-identical components.
bool SameComponents(const VectorField& f, std::size_t p, std::size_t q);

// Magnitude of every valid vector by grid index, 0 elsewhere.
std::vector<double> ValidMagnitudes(const VectorField& f);

// The vectors of magnitude above 0, largest first; equal magnitudes form a group whose members
// follow the window order (columns outer, rows inner), the order in which a window lists them.
struct MagnitudeRanks {
    MagnitudeRanks(const VectorField& f, const std::vector<double>& magnitudes);

    std::uint32_t count() const { return static_cast<std::uint32_t>(pointOf.size()); }
    std::uint32_t groupBeginOf(std::uint32_t rank) const { return groupBegin[groupOf[rank]]; }
    std::uint32_t groupEndOf(std::uint32_t rank) const { return groupBegin[groupOf[rank] + 1]; }

    // Where a ranked vector stands: its column and the valid points above it in the column,
    // which with the window's column counts give its place in a window's list.
    struct Standing {
        std::int32_t column, above;
    };

    std::vector<std::int32_t> rankOf;      // by grid index; -1 for no valid vector above 0
    std::vector<std::uint32_t> pointOf;    // by rank: grid index
    std::vector<Standing> standing;        // by rank
    std::vector<std::uint32_t> groupOf;    // by rank: its tie group
    std::vector<std::uint32_t> groupBegin; // by group: its first rank; a last entry ends the list
    std::vector<char> groupUniform;        // by group: all members have identical components
};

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

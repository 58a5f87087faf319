#pragma once
// The median compare vector of small windows, found point by point from each window's list.
#include "fields/VectorField.h"
#include "fields/operations/FaultVectors.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace marovane {

// The medians of one field for windows of half-widths halfX by halfY, one point at a time,
// exactly as the largest-first selection sort of each window's list finds them. A negative
// half-width leaves every window empty.
class SmallWindowMedians {
  public:
    SmallWindowMedians(const VectorField& f, std::int32_t halfX, std::int32_t halfY);

    // The medians of the points of row j with status 1 or more, at medians[i - 1] for column i;
    // the other places are left alone.
    void row(int j, CompareVector* medians) { (this->*row_)(j, medians); }
    // Magnitude of the valid vector at (i, j).
    double magnitude(int i, int j) const { return listed_[listedIndex(i, j)]; }

  private:
    std::size_t listedIndex(int i, int j) const {
        return static_cast<std::size_t>(i - 1 + borderX_) +
               static_cast<std::size_t>(j - 1 + borderY_) * width_;
    }
    // The grid index of row j's first point.
    std::size_t rowStart(int j) const {
        return static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(f_.ColumnCount);
    }
    // The medians of row j: counted for windows of Listed neighbours (up to 24), else sorted.
    template <std::size_t Listed> void countedRow(int j, CompareVector* medians);
    void sortedRow(int j, CompareVector* medians);
    // The median at index `listed` in listed_ and `point` in the grid, by the selection sort.
    CompareVector sorted(std::size_t listed, std::size_t point);
    using Row = void (SmallWindowMedians::*)(int, CompareVector*);

    const VectorField& f_;
    int borderX_, borderY_; // the window's reach, cut to what can still meet the grid
    std::size_t width_;     // of the grid with its borders
    // The magnitudes of the valid vectors in the grid with its borders; -infinity at invalid
    // and masked points and on the borders. So every window lies inside, and a neighbour is
    // listed when its magnitude is above -infinity, which no magnitude equals.
    std::vector<double> listed_;
    std::vector<float> keys_; // of listed_, for ranking four at a time
    // The neighbours in list order (columns outer, rows inner), as offsets in listed_ and in the
    // grid.
    std::vector<std::ptrdiff_t> listedOffsets_, gridOffsets_;
    Row row_; // counted or sorted, for the window's size
    struct Neighbour {
        double magnitude, x, y;
    };
    std::vector<Neighbour> list_; // room for any list
};

} // namespace marovane

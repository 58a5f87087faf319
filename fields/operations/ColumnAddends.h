#pragma once
// The addends of the local-mean compare vector, column by column.
#include "fields/VectorField.h"

#include <cstddef>
#include <vector>

namespace marovane {

// Columns' addends of a window's three sums, top to bottom between pads of -0.0: a valid
// vector's x, y and magnitude, -0.0 for a point that is not valid. Adding -0.0 leaves any sum as
// it is, +0.0 and NaN included, so that neighbouring points of a column can each add the same
// rows side by side: what lies outside a point's window or the grid adds nothing.
//
// Up to `span` columns are kept, each built when it is first asked for; windows that move to the
// right build each column once.
class ColumnAddends {
  public:
    // Rows that are added side by side, and the pad above and below each column.
    static constexpr int Lanes = 8;

    ColumnAddends(const VectorField& f, int span);
    // Makes columns first..last ready (at most `span` of them), building those not kept.
    void keep(int first, int last);
    // Column n's addends of x (c = 0), y (1) or the magnitude (2) by row, the pads from row
    // 1 - Lanes to RowCount + Lanes; column n is kept.
    const double* of(int c, int n) const { return addends_.data() + offset(c, n); }

  private:
    // Where row 0 of column n's addends of c would lie.
    std::size_t offset(int c, int n) const {
        return (static_cast<std::size_t>((n - 1) % span_) * 3 + static_cast<std::size_t>(c)) *
                   stride_ +
               Lanes - 1;
    }
    void build(int n);

    const VectorField& f_;
    int span_;
    std::size_t stride_;
    int first_ = 1, last_ = 0; // the columns kept
    std::vector<double> addends_;
};

} // namespace marovane

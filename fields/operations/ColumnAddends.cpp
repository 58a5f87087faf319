/*
 * Fills a ring of column slots with values that can be summed without testing each point's
 * validity. Moving the kept range rewrites only a slot's grid rows, so the pads keep the -0.0 from
 * the constructor.
 */
#include "fields/operations/ColumnAddends.h"

#include "fields/operations/FaultVectors.h"

#include <algorithm>

namespace marovane {

ColumnAddends::ColumnAddends(const VectorField& f, int span)
    : f_(f), span_(std::max(1, span)), stride_(static_cast<std::size_t>(f.RowCount) + 2 * Lanes),
      addends_(static_cast<std::size_t>(span_) * 3 * stride_, -0.0) {}

void ColumnAddends::keep(int first, int last) {
    if (first > last) return;
    if (first < first_ || first > last_ + 1) { // nothing kept is of use
        first_ = first;
        last_ = first - 1;
    }
    while (last_ < last) {
        build(++last_);
        // With a span of 3, building column 4 overwrites column 1's slot, so the first kept column
        // becomes 2.
        first_ = std::max(first_, last_ - span_ + 1);
    }
}

void ColumnAddends::build(int n) {
    double *x = addends_.data() + offset(0, n), *y = x + stride_, *m = y + stride_;
    for (int r = 1; r <= f_.RowCount; ++r) {
        bool valid = IsValidStatus(f_.VecStatus(n, r));
        double u = f_.CompX(n, r), v = f_.CompY(n, r);
        x[r] = valid ? u : -0.0;
        y[r] = valid ? v : -0.0;
        m[r] = valid ? Magnitude(u, v) : -0.0; // once per point, not once per window
    }
}

} // namespace marovane

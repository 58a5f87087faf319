/*
 * Builds the table of sums in one pass, so that a rectangle count needs four look-ups.
 */
#include "fields/median/ValidCounts.h"

namespace marovane {

ValidCounts::ValidCounts(const VectorField& f)
    : rowsPlusOne_(static_cast<std::size_t>(f.RowCount) + 1),
      sums_((static_cast<std::size_t>(f.ColumnCount) + 1) * rowsPlusOne_, 0) {
    for (int i = 1; i <= f.ColumnCount; ++i) {
        std::int32_t column = 0;
        for (int j = 1; j <= f.RowCount; ++j) {
            column += IsValidStatus(f.VecStatus(i, j));
            // Column i - 1 is already complete; row 0 and column 0 stay 0.
            sums_[static_cast<std::size_t>(i) * rowsPlusOne_ + static_cast<std::size_t>(j)] =
                sum(i - 1, j) + column;
        }
    }
}

} // namespace marovane

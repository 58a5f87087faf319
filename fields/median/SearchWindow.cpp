/*
 * Clamps each edge of a search window to the 1-based grid on its own, one axis at a time.
 */
#include "fields/median/SearchWindow.h"

#include <algorithm>

namespace marovane {

Window WindowAround(const VectorField& f, std::int32_t halfX, std::int32_t halfY, int i, int j) {
    auto low = [](int centre, std::int32_t half, int count) {
        // The limit count + 1 keeps clamp's bounds in order on an empty axis: count 0 gives low 1
        // and high 0, an empty range.
        return static_cast<int>(
            std::clamp<long long>(static_cast<long long>(centre) - half, 1, count + 1LL));
    };
    auto high = [](int centre, std::int32_t half, int count) {
        return static_cast<int>(
            std::clamp<long long>(static_cast<long long>(centre) + half, 0, count));
    };
    return {low(i, halfX, f.ColumnCount), high(i, halfX, f.ColumnCount), low(j, halfY, f.RowCount),
            high(j, halfY, f.RowCount)};
}

} // namespace marovane

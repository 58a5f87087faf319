#pragma once
// The neighbourhood window of the fault-vector search around a grid point.
#include "fields/VectorField.h"

#include <algorithm>
#include <cstdint>

namespace marovane {

// Columns firstColumn..lastColumn by rows firstRow..lastRow; empty when a first exceeds its last.
struct Window {
    int firstColumn, lastColumn, firstRow, lastRow;
    bool empty() const { return firstColumn > lastColumn || firstRow > lastRow; }
    bool operator==(const Window&) const = default;
};

// The window of half-widths halfX by halfY around (i, j), cut to the grid. A macro file may hold
// any half-width: the edges are computed in 64 bits and kept within 1..count+1 and 0..count, so a
// negative half-width gives an empty window instead of indices outside the grid.
Window WindowAround(const VectorField& f, std::int32_t halfX, std::int32_t halfY, int i, int j);

// A window's extent along one axis: 2 * half + 1 points cut to the grid, none for a negative
// half-width (a macro file may hold any number).
inline long long WindowExtent(std::int32_t half, int count) {
    return std::clamp<long long>(2LL * half + 1, 0, count);
}

// Calls visit(n, m) for every valid neighbour of (i, j) in the window, columns outer, rows inner.
template <class Visit>
void ForEachNeighbour(const VectorField& f, const Window& w, int i, int j, Visit visit) {
    for (int n = w.firstColumn; n <= w.lastColumn; ++n)
        for (int m = w.firstRow; m <= w.lastRow; ++m)
            if ((n != i || m != j) && IsValidStatus(f.VecStatus(n, m))) visit(n, m);
}

} // namespace marovane

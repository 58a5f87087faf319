#pragma once
// Medians of windows that slide over every tested point of a field, shared out over threads.
#include "fields/ThreadChunks.h"
#include "fields/VectorField.h"
#include "fields/median/SearchWindow.h"
#include "fields/operations/FaultVectors.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace marovane {

// The order of a sliding sweep: along the axis of the window's smaller extent (inner), back and
// forth, line by line of the other axis (outer), so that each window differs little from the one
// before.
struct SweepAxes {
    SweepAxes(const VectorField& f, std::int32_t halfX, std::int32_t halfY)
        : alongRows(WindowExtent(halfX, f.ColumnCount) <= WindowExtent(halfY, f.RowCount)),
          outerCount(alongRows ? f.ColumnCount : f.RowCount),
          innerCount(alongRows ? f.RowCount : f.ColumnCount) {}
    bool alongRows;
    int outerCount, innerCount;
};

// The median of every point with status 1 or more into `medians` (by grid index), from a Sweep
// built of (tables, halfX, halfY) whose at(i, j) gives the median at (i, j). Threads take chunks
// of outer lines in turn: every point's median depends on the field alone, not on the order in
// which the points are visited.
template <class Sweep, class Tables>
void SweepWindows(const VectorField& f, const Tables& tables, std::int32_t halfX,
                  std::int32_t halfY, unsigned threads, std::vector<CompareVector>& medians) {
    const SweepAxes axes(f, halfX, halfY);
    // Tied magnitudes cost more and gather in parts of a field: many chunks keep threads busy.
    long long chunk =
        threads <= 1 ? axes.outerCount : std::max(2LL, axes.outerCount / (threads * 8LL));
    LineChunks chunks(axes.outerCount, chunk);
    ShareOutChunks(chunks, threads, [&](LineChunks& mine) {
        Sweep sweep(tables, halfX, halfY);
        for (long long first, last; mine.take(first, last);)
            for (long long outer = first; outer <= last; ++outer)
                for (int t = 0; t < axes.innerCount; ++t) {
                    int inner = (outer - first) % 2 == 0 ? 1 + t : axes.innerCount - t;
                    int i = axes.alongRows ? static_cast<int>(outer) : inner;
                    int j = axes.alongRows ? inner : static_cast<int>(outer);
                    if (f.VecStatus(i, j) >= 1) medians[GridIndex(f, i, j)] = sweep.at(i, j);
                }
    });
}

} // namespace marovane

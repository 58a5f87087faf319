/*
 * Fills the invalid points of a field with the mean of their valid neighbours, best-surrounded
 * points first. CountNeighbours turns the marks of the pass before into interpolated vectors and
 * finds the largest neighbour count; FillPass then fills just the points that reach it and marks
 * them. ReferenceInterpolateInvalidVectors alternates the two, in this order, until no invalid
 * point is left or the largest count is 0.
 */
#pragma once
// The straightforward interpolation the scaling one must match bit for bit: every pass recounts
// the neighbours of every invalid point of the grid. Its cost is grid size x passes, so it serves
// only as oracle for the tests and as baseline for the benchmark.
#include "fields/LogFile.h"
#include "fields/Program.h"
#include "fields/Reports.h"

#include <algorithm>
#include <cstdint>

namespace marovane::test {

namespace reference {

struct PassCount {
    int invalidPoints = 0;
    std::int32_t largest = 0;
};

template <class Visit> void ForEachValidNeighbour(const VectorField& f, int i, int j, Visit visit) {
    // Clipped at the edges, so a corner has at most 3 neighbours. The order, column by column,
    // fixes how the sums round. The centre is visited too, but drops out because callers ask only
    // about invalid points.
    for (int k = std::max(1, i - 1); k <= std::min(f.ColumnCount, i + 1); ++k)
        for (int l = std::max(1, j - 1); l <= std::min(f.RowCount, j + 1); ++l)
            if (IsValidStatus(f.VecStatus(k, l))) visit(k, l);
}

inline PassCount CountNeighbours(VectorField& f, Grid<std::int32_t>& NeighbourCount) {
    PassCount pass;
    NeighbourCount.dim(f.ColumnCount, f.RowCount);
    for (int j = 1; j <= f.RowCount; ++j)
        for (int i = 1; i <= f.ColumnCount; ++i) {
            std::int32_t& status = f.VecStatus(i, j);
            // Without this step FillPass would go on skipping the point as a source of data.
            if (status == StatusFillMark) status = StatusInterpolated;
            if (status != StatusInvalid) continue;
            ++pass.invalidPoints;
            std::int32_t count = 0;
            ForEachValidNeighbour(f, i, j, [&](int, int) { ++count; });
            NeighbourCount(i, j) = count;
            pass.largest = std::max(pass.largest, count);
        }
    return pass;
}

inline bool FillPass(VectorField& f, const Grid<std::int32_t>& NeighbourCount,
                     std::int32_t largest) {
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j) {
            // The status is tested first because counts are written for invalid points only.
            if (f.VecStatus(i, j) != StatusInvalid || NeighbourCount(i, j) != largest) continue;
            double sumX = 0, sumY = 0;
            int count = 0;
            ForEachValidNeighbour(f, i, j, [&](int k, int l) {
                // Filled in this same pass: using it would make the result depend on the scan
                // order.
                if (f.VecStatus(k, l) == StatusFillMark) return;
                sumX += f.CompX(k, l);
                sumY += f.CompY(k, l);
                ++count;
            });
            // Reached only when largest is 0, so at the first invalid point, before this pass has
            // changed anything; it also prevents 0 / 0.
            if (count == 0) return false;
            f.CompX(i, j) = sumX / count;
            f.CompY(i, j) = sumY / count;
            f.VecStatus(i, j) = StatusFillMark;
            ++f.ValidVectorCount;
        }
    return true;
}

} // namespace reference

inline void ReferenceInterpolateInvalidVectors(Program& program) {
    VectorField& f = program.field;
    WriteLog(program, "Interpolation... ");
    Grid<std::int32_t> NeighbourCount;
    for (;;) {
        reference::PassCount pass = reference::CountNeighbours(f, NeighbourCount);
        // Must come before FillPass, which returns true when there is nothing to fill and would
        // keep the loop running.
        if (pass.invalidPoints == 0) break;
        if (!reference::FillPass(f, NeighbourCount, pass.largest)) {
            WriteLog(program, ErrorMarker);
            WriteLog(program, "    Interpolation mit den vorhandenen Daten nicht möglich!\r\n");
            program.run.RunHadProblems = true;
            break;
        }
    }
    WriteLog(program, "fertig\r\n");
}

} // namespace marovane::test

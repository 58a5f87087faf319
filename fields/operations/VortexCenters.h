#pragma once
// The vortex-centre search: local maxima of |BackgroundValue| after the swirling strength was
// recomputed, appended to the maxima file, optionally followed by the transformed fields.
#include "fields/Arrays.h"

#include <cstdint>
#include <string>

namespace marovane {

struct Program;
struct VectorField;

// Per grid point: 1 a maximum with positive value ("Links"), -1 with negative value
// ("Rechts"), 0 none. Only a strictly greater neighbour removes a maximum.
Grid<std::int16_t> MarkVortexCenters(const VectorField& field);

// Calls `visit(i, j)` for the up to eight neighbours of (i, j) that lie inside the grid.
template <class Visit> void ForEachNeighbour(int columns, int rows, int i, int j, Visit visit) {
    for (int ni = i - 1; ni <= i + 1; ++ni)
        for (int nj = j - 1; nj <= j + 1; ++nj)
            if ((ni != i || nj != j) && ni >= 1 && ni <= columns && nj >= 1 && nj <= rows)
                visit(ni, nj);
}

// FileName empty: no maxima file. AutoTrafo: save a Galilean-transformed field per vortex.
void FindVortexCenters(Program& program, const std::string& FileName, bool AutoTrafo);

} // namespace marovane

#pragma once
// The median compare vector of the fault-vector search for every point of a field.
#include "fields/FaultVectors.h"
#include "fields/VectorField.h"

#include <cstdint>
#include <vector>

namespace marovane {

// For every point with status 1 or more, the median by magnitude of the valid vectors in its
// window of half-widths halfX by halfY (the point itself left out), exactly as the selection sort
// of the window's list orders them; by grid index (column fastest), not available elsewhere.
std::vector<CompareVector> LocalMedians(const VectorField& f, std::int32_t halfX,
                                        std::int32_t halfY);

} // namespace marovane

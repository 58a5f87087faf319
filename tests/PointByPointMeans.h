#pragma once
// The local-mean compare vector as the search found it point by point: the reference of the
// tests and the benchmark's baseline.
#include "fields/VectorField.h"
#include "fields/operations/FaultVectors.h"

#include <cstdint>
#include <vector>

namespace marovane::test {

// For every point with status 1 or more, its window walked columns outer, rows inner, each valid
// neighbour's x, y and magnitude added to three sums from 0; by grid index, not available
// elsewhere.
std::vector<CompareVector> PointByPointMeans(const VectorField& f, std::int32_t halfX,
                                             std::int32_t halfY);

} // namespace marovane::test

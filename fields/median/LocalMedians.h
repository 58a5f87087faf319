#pragma once
// The median compare vector of the fault-vector search for every point of a field.
#include "fields/VectorField.h"
#include "fields/operations/FaultVectors.h"

#include <cstdint>
#include <vector>

namespace marovane {

// How the medians are found. Every plan gives the same medians.
struct MedianPlan {
    bool sliding = false; // ranks that slide with the window, else a selection per window
    unsigned threads = 1; // threads that share a sliding sweep
};

// The fastest plan for the field and window: small windows select directly, large workloads
// slide on several threads.
MedianPlan PlanLocalMedians(const VectorField& f, std::int32_t halfX, std::int32_t halfY);

// For every point with status 1 or more, the median by magnitude of the valid vectors in its
// window of half-widths halfX by halfY (the point itself left out), exactly as the selection sort
// of the window's list orders them; by grid index (column fastest), not available elsewhere.
std::vector<CompareVector> LocalMedians(const VectorField& f, std::int32_t halfX,
                                        std::int32_t halfY, const MedianPlan& plan);
inline std::vector<CompareVector> LocalMedians(const VectorField& f, std::int32_t halfX,
                                               std::int32_t halfY) {
    return LocalMedians(f, halfX, halfY, PlanLocalMedians(f, halfX, halfY));
}

} // namespace marovane

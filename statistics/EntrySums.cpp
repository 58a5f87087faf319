/*
 * Adds one term per grid point to running sums for a single collection entry, leaving points with
 * a clear mask bit as they were. Each loop works out the new value for every point of a block and
 * lets SelectLane keep either that or the old sum, so there is no branch. SumEntry serves the
 * first pass over a collection; the other three serve second passes and leave the counts alone.
 */
#include "statistics/EntrySums.h"

#include "statistics/MaskLanes.h"

// These stay out of line, in a file of their own: inlined into a caller, the __restrict of their
// parameters is lost, and with it the vectorisation.
namespace marovane {

void SumEntry(double* __restrict sumX, double* __restrict sumY, std::int32_t* __restrict n,
              const double* __restrict u, const double* __restrict v, const ValidMask& mask,
              std::size_t points) {
    // Blocks start at multiples of eight: 20 points give `first` 0, 8 and 16 with counts 8, 8 and
    // 4.
    ForEachMaskBlock(mask, points, [&](const std::uint64_t* lane, std::size_t first, auto count) {
        for (std::size_t k = 0; k < count; ++k) {
            std::size_t b = first + k;
            // A NaN in u at a masked-out point enters only the discarded candidate; weighting u by
            // 0 or 1 would let it into the sum.
            sumX[b] = SelectLane(lane[k], sumX[b] + u[b], sumX[b]);
            sumY[b] = SelectLane(lane[k], sumY[b] + v[b], sumY[b]);
            n[b] += LaneCount(lane[k]);
        }
    });
}

void AddSquares(double* __restrict x, double* __restrict y, const double* __restrict u,
                const double* __restrict v, const ValidMask& mask, std::size_t points) {
    ForEachMaskBlock(mask, points, [&](const std::uint64_t* lane, std::size_t first, auto count) {
        for (std::size_t k = 0; k < count; ++k) {
            std::size_t b = first + k;
            x[b] = SelectLane(lane[k], x[b] + u[b] * u[b], x[b]);
            y[b] = SelectLane(lane[k], y[b] + v[b] * v[b], y[b]);
        }
    });
}

void AddProducts(double* __restrict y, const double* __restrict u, const double* __restrict v,
                 const ValidMask& mask, std::size_t points) {
    ForEachMaskBlock(mask, points, [&](const std::uint64_t* lane, std::size_t first, auto count) {
        for (std::size_t k = 0; k < count; ++k) {
            std::size_t b = first + k;
            y[b] = SelectLane(lane[k], y[b] + v[b] * u[b], y[b]);
        }
    });
}

void AddFluctuationMoments(double* __restrict x, double* __restrict y, const double* __restrict u,
                           const double* __restrict v, const double* __restrict meanU,
                           const double* __restrict meanV, const ValidMask& mask,
                           std::size_t points) {
    ForEachMaskBlock(mask, points, [&](const std::uint64_t* lane, std::size_t first, auto count) {
        for (std::size_t k = 0; k < count; ++k) {
            std::size_t b = first + k;
            double du = u[b] - meanU[b];
            double dv = v[b] - meanV[b];
            // Floating-point addition is not associative, so regrouping these terms can change the
            // last bits of the result.
            x[b] = SelectLane(lane[k], (dv * dv + du * du) + x[b], x[b]);
            y[b] = SelectLane(lane[k], du * dv + y[b], y[b]);
        }
    });
}

} // namespace marovane

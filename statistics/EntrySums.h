#pragma once
// The per-point sums of the statistics passes over one collection entry. Each adds only where the
// entry's mask bit is set, bit for bit as if the other points were skipped, in one branch-free
// pass over contiguous arrays that the compiler vectorises. The arrays must not overlap.
#include <cstddef>
#include <cstdint>

namespace marovane {

class ValidMask;

// sumX += u, sumY += v, n += 1.
void SumEntry(double* sumX, double* sumY, std::int32_t* n, const double* u, const double* v,
              const ValidMask& mask, std::size_t points);
// x += u^2, y += v^2.
void AddSquares(double* x, double* y, const double* u, const double* v, const ValidMask& mask,
                std::size_t points);
// y += v u.
void AddProducts(double* y, const double* u, const double* v, const ValidMask& mask,
                 std::size_t points);
// With u' = u - meanU and v' = v - meanV: x := (v'^2 + u'^2) + x, y := u' v' + y.
void AddFluctuationMoments(double* x, double* y, const double* u, const double* v,
                           const double* meanU, const double* meanV, const ValidMask& mask,
                           std::size_t points);

} // namespace marovane

#include "fields/LocalMedians.h"

#include "fields/MagnitudeRanks.h"
#include "fields/SearchWindow.h"
#include "fields/SlidingMedians.h"
#include "fields/WindowMedianSweep.h"

#include <algorithm>
#include <thread>

namespace marovane {

namespace {

// Windows of up to this many points select directly; larger ones slide over the ranks.
constexpr long long SmallWindowArea = 25;
// Points times window area from which a sweep is split over several threads, and per thread.
constexpr long long WorkPerThread = 4'000'000;
constexpr unsigned MaxThreads = 32;

struct Neighbour {
    double magnitude, x, y;
};

// The largest-first selection sort of the window's list, run only up to the last middle position
// (later steps never touch it), on a short list.
CompareVector SortedMiddle(std::vector<Neighbour>& list) {
    std::size_t c = list.size();
    if (c == 0) return {};
    for (std::size_t a = 0; a <= c / 2 && a + 1 < c; ++a) {
        double largest = 0;
        std::size_t found = c;
        for (std::size_t b = a; b < c; ++b) { // without branches: the outcomes are random
            bool larger = list[b].magnitude > largest;
            largest = larger ? list[b].magnitude : largest;
            found = larger ? b : found;
        }
        if (found != c) std::swap(list[a], list[found]);
    }
    const Neighbour& upper = list[c / 2];
    if (c % 2 == 1) return {upper.x, upper.y, upper.magnitude, true};
    const Neighbour& lower = list[c / 2 - 1];
    return {(lower.x + upper.x) / 2, (lower.y + upper.y) / 2,
            (lower.magnitude + upper.magnitude) / 2, true};
}

// Whether the whole window around (i, j) lies inside the grid (never for a window wider than
// the grid).
bool WindowInside(const VectorField& f, std::int32_t halfX, std::int32_t halfY, int i, int j) {
    return i > halfX && i + 1LL * halfX <= f.ColumnCount && j > halfY &&
           j + 1LL * halfY <= f.RowCount;
}

// The grid offsets of a window's neighbours in its list order (columns outer, rows inner), for
// windows that lie wholly inside the grid; none when no window fits.
std::vector<std::ptrdiff_t> NeighbourOffsets(const VectorField& f, std::int32_t halfX,
                                             std::int32_t halfY) {
    std::vector<std::ptrdiff_t> offsets;
    if (2LL * halfX + 1 > f.ColumnCount || 2LL * halfY + 1 > f.RowCount) return offsets;
    for (int n = -halfX; n <= halfX; ++n)
        for (int m = -halfY; m <= halfY; ++m)
            if (n != 0 || m != 0) offsets.push_back(n + std::ptrdiff_t(m) * f.ColumnCount);
    return offsets;
}

void DirectMedians(const VectorField& f, std::int32_t halfX, std::int32_t halfY,
                   std::vector<CompareVector>& medians) {
    const std::vector<double> magnitudes = ValidMagnitudes(f);
    const std::vector<std::ptrdiff_t> offsets = NeighbourOffsets(f, halfX, halfY);
    const std::int32_t* status = f.VecStatus.data();
    const double *x = f.CompX.data(), *y = f.CompY.data();
    std::vector<Neighbour> list;
    list.reserve(offsets.size());
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j) {
            const std::size_t point = GridIndex(f, i, j);
            if (status[point] < 1) continue;
            list.clear();
            if (WindowInside(f, halfX, halfY, i, j)) {
                for (std::ptrdiff_t offset : offsets) {
                    std::size_t q = point + offset;
                    if (IsValidStatus(status[q])) list.push_back({magnitudes[q], x[q], y[q]});
                }
            } else {
                ForEachNeighbour(f, WindowAround(f, halfX, halfY, i, j), i, j, [&](int n, int m) {
                    std::size_t q = GridIndex(f, n, m);
                    list.push_back({magnitudes[q], x[q], y[q]});
                });
            }
            medians[point] = SortedMiddle(list);
        }
}

} // namespace

MedianPlan PlanLocalMedians(const VectorField& f, std::int32_t halfX, std::int32_t halfY) {
    long long area = WindowExtent(halfX, f.ColumnCount) * WindowExtent(halfY, f.RowCount);
    if (area <= SmallWindowArea) return {};
    long long work = static_cast<long long>(f.VecStatus.count()) * area;
    long long wanted =
        std::min<long long>(work / WorkPerThread, SweepAxes(f, halfX, halfY).outerCount / 4);
    unsigned available = std::min(std::max(1u, std::thread::hardware_concurrency()), MaxThreads);
    return {true, static_cast<unsigned>(std::clamp<long long>(wanted, 1, available))};
}

std::vector<CompareVector> LocalMedians(const VectorField& f, std::int32_t halfX,
                                        std::int32_t halfY, const MedianPlan& plan) {
    std::vector<CompareVector> medians(f.VecStatus.count());
    // A negative half-width leaves every window empty.
    if (halfX < 0 || halfY < 0 || medians.empty()) return medians;
    if (plan.sliding)
        SweepWindows<WindowMedianSweep>(f, MedianTables(f), halfX, halfY, plan.threads, medians);
    else
        DirectMedians(f, halfX, halfY, medians);
    return medians;
}

} // namespace marovane

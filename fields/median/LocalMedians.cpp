#include "fields/median/LocalMedians.h"

#include "fields/ThreadChunks.h"
#include "fields/median/SearchWindow.h"
#include "fields/median/SlidingMedians.h"
#include "fields/median/SmallWindowMedians.h"
#include "fields/median/WindowMedianSweep.h"

#include <algorithm>

namespace marovane {

namespace {

// Windows of up to this many points select directly; larger ones slide over the ranks.
constexpr long long SmallWindowArea = 25;
// Points times window area from which a sweep is split over several threads, and per thread.
constexpr long long WorkPerThread = 4'000'000;

void DirectMedians(const VectorField& f, std::int32_t halfX, std::int32_t halfY,
                   std::vector<CompareVector>& medians) {
    SmallWindowMedians windows(f, halfX, halfY);
    for (int j = 1; j <= f.RowCount; ++j)
        windows.row(j, medians.data() + GridIndex(f, 1, j));
}

} // namespace

MedianPlan PlanLocalMedians(const VectorField& f, std::int32_t halfX, std::int32_t halfY) {
    long long area = WindowExtent(halfX, f.ColumnCount) * WindowExtent(halfY, f.RowCount);
    if (area <= SmallWindowArea) return {};
    long long work = static_cast<long long>(f.VecStatus.count()) * area;
    long long wanted =
        std::min<long long>(work / WorkPerThread, SweepAxes(f, halfX, halfY).outerCount / 4);
    return {true, static_cast<unsigned>(std::clamp<long long>(wanted, 1, AvailableThreads()))};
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

// The fault-vector search with the median compare vector, beside the searches it replaced: the
// point-by-point selection, each window's list gathered and ranked from scratch, and the sliding
// ranks whose replay sorted each tie group. The search with the local mean, beside the
// point-by-point sums.
#include "bench/EarlierMedianSweep.h"
#include "fields/Program.h"
#include "fields/median/LocalMedians.h"
#include "fields/median/SearchWindow.h"
#include "fields/median/SlidingMedians.h"
#include "fields/operations/FaultVectors.h"
#include "fields/operations/LocalMeans.h"
#include "tests/PointByPointMeans.h"
#include "ui/ScriptedUi.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <climits>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace marovane {
namespace {

enum Components : int {
    Smooth = 0,     // a swirl with noise: no ties
    Quarters = 1,   // a swirl with a few outliers on a grid of .25: equal magnitudes with different
                    // components abound, as in fields without subpixel accuracy
    Sixteenths = 2, // a swirl with noise rounded to 1/16, as a peak fit of limited resolution
    Whole = 3,      // whole numbers from -3 to 3 at random
    Dropouts = 4,   // components from -2 to 2 at random, 12 % of the points invalid
};

void FillField(VectorField& f, int columns, int rows, Components kind) {
    f.DimArrays(columns, rows);
    f.ColumnCount = columns;
    f.RowCount = rows;
    f.ValidVectorCount = 0;
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> noise(-2, 2), outlier(0, 99), whole(-3, 3);
    std::uniform_real_distribution<double> smoothNoise(-0.5, 0.5), random2(-2, 2);
    std::normal_distribution<double> peakNoise(0, 0.25);
    const double pi = 3.141592653589793;
    for (int i = 1; i <= columns; ++i)
        f.PosX(i) = i;
    for (int j = 1; j <= rows; ++j)
        f.PosY(j) = j;
    for (int i = 1; i <= columns; ++i) {
        for (int j = 1; j <= rows; ++j) {
            double scale = outlier(random) == 0 ? 10 : 1, u = 0, v = 0;
            switch (kind) {
            case Smooth:
                u = (j - rows / 2) / 10.0 * scale + smoothNoise(random);
                v = (columns / 2 - i) / 10.0 * scale + smoothNoise(random);
                break;
            case Quarters:
                u = (j - rows / 2) / 10 * scale + 0.25 * noise(random);
                v = (columns / 2 - i) / 10 * scale + 0.25 * noise(random);
                break;
            case Sixteenths:
                u = std::round(16 * (2 * std::sin(pi * i / 150) * std::cos(pi * j / 150) +
                                     peakNoise(random))) /
                    16;
                v = std::round(16 * (-2 * std::cos(pi * i / 150) * std::sin(pi * j / 150) +
                                     peakNoise(random))) /
                    16;
                break;
            case Whole:
                u = whole(random);
                v = whole(random);
                break;
            case Dropouts:
                u = random2(random);
                v = random2(random);
                break;
            }
            f.CompX(i, j) = u;
            f.CompY(i, j) = v;
            bool dropout = kind == Dropouts && outlier(random) < 12;
            f.VecStatus(i, j) = dropout ? StatusInvalid : StatusValid;
            f.ValidVectorCount += !dropout;
        }
    }
}

// Magnitude() as it was inlined into the selector's own file.
double InlineMagnitude(double x, double y) {
    return std::sqrt(x * x + y * y);
}

// The selector the search used before, unchanged: reproduces the order of a largest-first
// selection sort over positions 0..c-1: step a swaps the
// first position >= a holding the largest magnitude (if that is above 0) with position a. Each
// group of equal magnitudes is therefore placed in the order of its members' positions when the
// group's turn comes, and only the swaps up to the middle position are needed. Buffers are kept
// between calls, since the search asks once per grid point.
class PointByPointSelector {
  public:
    CompareVector select(std::span<const WindowVector> list) {
        std::size_t c = list.size();
        if (c == 0) return {};
        prepare(list);
        std::size_t last = c / 2; // the last middle position, 0-based
        rankUpTo(last);
        std::size_t a = 0;
        for (std::size_t g = 0; g < ranked_.size() && a <= last;) {
            std::size_t end = g;
            while (end < ranked_.size() && ranked_[end].first == ranked_[g].first)
                ++end;
            placeGroup(g, end, a, last);
            g = end;
        }
        return middle(list, c);
    }

  private:
    void prepare(std::span<const WindowVector> list) {
        std::size_t c = list.size();
        magnitude_.resize(c);
        at_.resize(c);
        where_.resize(c);
        ranked_.clear();
        for (std::size_t e = 0; e < c; ++e) {
            magnitude_[e] = InlineMagnitude(list[e].x, list[e].y);
            at_[e] = where_[e] = e;
            // Magnitude 0 (and NaN) is never strictly greater than the search's start value.
            if (magnitude_[e] > 0) ranked_.emplace_back(magnitude_[e], e);
        }
    }

    // Keeps, largest first, only the entries that can reach the positions up to `last`: those at
    // least as large as the (last+1)-th largest magnitude, its whole tie group included.
    void rankUpTo(std::size_t last) {
        auto larger = [](const Ranked& p, const Ranked& q) { return p.first > q.first; };
        if (ranked_.size() > last + 1) {
            auto nth = ranked_.begin() + static_cast<std::ptrdiff_t>(last);
            std::nth_element(ranked_.begin(), nth, ranked_.end(), larger);
            double threshold = nth->first;
            ranked_.erase(std::partition(ranked_.begin(), ranked_.end(),
                                         [&](const Ranked& p) { return p.first >= threshold; }),
                          ranked_.end());
        }
        std::sort(ranked_.begin(), ranked_.end(), larger);
    }

    // Places the tie group ranked_[g..end) from position a on, in the order of its positions.
    void placeGroup(std::size_t g, std::size_t end, std::size_t& a, std::size_t last) {
        group_.clear();
        for (std::size_t r = g; r < end; ++r)
            group_.emplace_back(where_[ranked_[r].second], ranked_[r].second);
        std::sort(group_.begin(), group_.end());
        for (const auto& [q, e] : group_) {
            if (a > last) return;
            std::size_t displaced = at_[a];
            at_[q] = displaced;
            where_[displaced] = q;
            at_[a] = e;
            where_[e] = a;
            ++a;
        }
    }

    CompareVector middle(std::span<const WindowVector> list, std::size_t c) const {
        CompareVector v;
        v.available = true;
        std::size_t upper = at_[c / 2];
        if (c % 2 == 1) {
            v.x = list[upper].x;
            v.y = list[upper].y;
            v.reference = magnitude_[upper];
            return v;
        }
        std::size_t lower = at_[c / 2 - 1];
        v.x = (list[lower].x + list[upper].x) / 2;
        v.y = (list[lower].y + list[upper].y) / 2;
        v.reference = (magnitude_[lower] + magnitude_[upper]) / 2;
        return v;
    }

    using Ranked = std::pair<double, std::size_t>; // magnitude, entry
    std::vector<double> magnitude_;
    std::vector<std::size_t> at_;    // entry at each position
    std::vector<std::size_t> where_; // position of each entry
    std::vector<Ranked> ranked_;
    std::vector<std::pair<std::size_t, std::size_t>> group_; // position, entry
};

// The criteria of the benchmark's search, magnitude deviation 50 % or direction 30 degrees,
// against each point's compare vector, written out as the search ran before.
void MarkByCompareVectors(VectorField& f, const std::vector<CompareVector>& compare) {
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j) {
            if (f.VecStatus(i, j) < 1) continue;
            const CompareVector& c = compare[GridIndex(f, i, j)];
            double x = f.CompX(i, j), y = f.CompY(i, j), m = Magnitude(x, y);
            double cm = Magnitude(c.x, c.y);
            bool faulty = !c.available || !(c.reference > 0) ||
                          c.reference * 50 < std::fabs(c.reference - m) * 100 || !(cm > 0) ||
                          !(m > 0) || !(std::fabs((c.y * y + c.x * x) / m / cm) <= 1) ||
                          ArcCos((c.y * y + c.x * x) / m / cm) / 3.141592654 * 180 > 30;
            if (faulty) f.VecStatus(i, j) = StatusFaultMark;
        }
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j)
            if (f.VecStatus(i, j) == StatusFaultMark) {
                f.VecStatus(i, j) = StatusInvalid;
                --f.ValidVectorCount;
            }
}

// The search as it ran with the point-by-point selection.
void PointByPointSearch(VectorField& f, std::int32_t half) {
    PointByPointSelector selector;
    std::vector<WindowVector> list;
    std::vector<CompareVector> medians(f.VecStatus.count());
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j) {
            if (f.VecStatus(i, j) < 1) continue;
            list.clear();
            ForEachNeighbour(f, WindowAround(f, half, half, i, j), i, j, [&](int n, int m) {
                list.push_back({f.CompX(n, m), f.CompY(n, m)});
            });
            medians[GridIndex(f, i, j)] = selector.select(list);
        }
    MarkByCompareVectors(f, medians);
}

// The search as it ran with the sliding ranks whose replay sorted each tie group, on as many
// threads as the search takes now.
void EarlierSlidingSearch(VectorField& f, std::int32_t half) {
    std::vector<CompareVector> medians(f.VecStatus.count());
    SweepWindows<EarlierMedianSweep>(f, MedianTables(f), half, half,
                                     PlanLocalMedians(f, half, half).threads, medians);
    MarkByCompareVectors(f, medians);
}

enum Method : int { Current = 0, PointByPoint = 1, EarlierSliding = 2 };

// Times search(program) on a fresh field of size x size points with the given components in
// every iteration; the log file cannot be written, so that no I/O is timed.
template <class Search>
void TimeSearches(benchmark::State& state, int size, Components kind, Search search) {
    ui::ScriptedUi ui;
    Program program(ui);
    program.run.WorkFolder = "/nonexistent-log-folder/";
    for (auto _ : state) {
        state.PauseTiming();
        FillField(program.field, size, size, kind);
        program.log.clear();
        state.ResumeTiming();
        search(program);
        benchmark::DoNotOptimize(program.field.ValidVectorCount);
    }
}

std::string Threads(unsigned threads) {
    return std::to_string(threads) + (threads == 1 ? " thread" : " threads");
}

// Arguments: grid size, half-width of the window (INT_MAX: the whole field), components, and
// the search to time: today's, or one it replaced.
void BM_MedianFaultSearch(benchmark::State& state) {
    const auto size = static_cast<int>(state.range(0));
    const auto half = static_cast<std::int32_t>(state.range(1));
    const auto kind = static_cast<Components>(state.range(2));
    const auto method = static_cast<Method>(state.range(3));
    TimeSearches(state, size, kind, [&](Program& program) {
        if (method == PointByPoint)
            PointByPointSearch(program.field, half);
        else if (method == EarlierSliding)
            EarlierSlidingSearch(program.field, half);
        else
            FindFaultVectors(program, true, 50, false, true, 0, 0, true, 30, false, true, 0, 0,
                             false, true, 0, 0, CompareLocalMedian, half, half, 0, 0, true);
    });
    const char* kinds[] = {"smooth", "quarters", "sixteenths", "whole numbers", "dropouts"};
    const char* methods[] = {"current", "point by point (before)",
                             "sliding ranks, sorted replay (before)"};
    VectorField f;
    FillField(f, size, size, kind);
    unsigned threads = method == PointByPoint ? 1 : PlanLocalMedians(f, half, half).threads;
    state.SetLabel(std::string(kinds[kind]) + ", " + methods[method] + ", " + Threads(threads));
}

// Windows of 3 x 3 and 41 x 41 points on 200 x 200, and the whole field on 150 x 150, beside the
// point-by-point search; windows up to the dialog's largest, 399 x 399, on fields of many exact
// ties, beside the sliding ranks as they were before the replay went linear.
BENCHMARK(BM_MedianFaultSearch)
    ->ArgNames({"size", "half", "components", "method"})
    ->Args({200, 1, Quarters, Current})
    ->Args({200, 1, Quarters, PointByPoint})
    ->Args({200, 20, Quarters, Current})
    ->Args({200, 20, Quarters, PointByPoint})
    ->Args({200, 20, Smooth, Current})
    ->Args({200, 20, Smooth, PointByPoint})
    ->Args({150, INT_MAX, Quarters, Current})
    ->Args({150, INT_MAX, Quarters, PointByPoint})
    ->Args({150, INT_MAX, Smooth, Current})
    ->Args({150, INT_MAX, Smooth, PointByPoint})
    ->Args({600, 2, Sixteenths, Current})
    ->Args({600, 20, Sixteenths, Current})
    ->Args({600, 20, Sixteenths, EarlierSliding})
    ->Args({600, 50, Sixteenths, Current})
    ->Args({600, 50, Sixteenths, EarlierSliding})
    ->Args({600, 199, Sixteenths, Current})
    ->Args({600, 199, Sixteenths, EarlierSliding})
    ->Args({300, 199, Whole, Current})
    ->Args({300, 199, Whole, EarlierSliding})
    ->Args({600, 199, Whole, Current})
    ->Args({600, 199, Whole, EarlierSliding})
    ->Args({600, 199, Smooth, Current})
    ->Args({600, 199, Smooth, EarlierSliding})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Arguments: grid size, half-widths of the window in X and Y (INT_MAX: the whole field), and the
// search to time: today's, or the point-by-point sums it replaced. Components at random with
// dropouts.
void BM_LocalMeanFaultSearch(benchmark::State& state) {
    const auto size = static_cast<int>(state.range(0));
    const auto halfX = static_cast<std::int32_t>(state.range(1));
    const auto halfY = static_cast<std::int32_t>(state.range(2));
    const auto method = static_cast<Method>(state.range(3));
    TimeSearches(state, size, Dropouts, [&](Program& program) {
        if (method == PointByPoint)
            MarkByCompareVectors(program.field,
                                 test::PointByPointMeans(program.field, halfX, halfY));
        else
            FindFaultVectors(program, true, 50, false, true, 0, 0, true, 30, false, true, 0, 0,
                             false, true, 0, 0, CompareLocalMean, halfX, halfY, 0, 0, true);
    });
    VectorField f;
    FillField(f, size, size, Dropouts);
    unsigned threads = method == PointByPoint ? 1 : PlanLocalMeans(f, halfX, halfY);
    state.SetLabel(std::string(method == PointByPoint ? "point by point (before)" : "current") +
                   ", " + Threads(threads));
}

// The dialog's largest window, 399 x 399, on 200 x 200 and 300 x 300 (the whole field) and on
// 600 x 600; 41 x 41 and 3 x 3 on 200 x 200; one line of 399 points either way. Each beside the
// point-by-point sums.
BENCHMARK(BM_LocalMeanFaultSearch)
    ->ArgNames({"size", "halfX", "halfY", "method"})
    ->Args({200, 1, 1, Current})
    ->Args({200, 1, 1, PointByPoint})
    ->Args({200, 20, 20, Current})
    ->Args({200, 20, 20, PointByPoint})
    ->Args({200, 199, 0, Current})
    ->Args({200, 199, 0, PointByPoint})
    ->Args({200, 0, 199, Current})
    ->Args({200, 0, 199, PointByPoint})
    ->Args({200, 199, 199, Current})
    ->Args({200, 199, 199, PointByPoint})
    ->Args({300, 199, 199, Current})
    ->Args({300, 199, 199, PointByPoint})
    ->Args({600, 199, 199, Current})
    ->Args({600, 199, 199, PointByPoint})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace marovane

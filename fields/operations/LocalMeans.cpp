#include "fields/operations/LocalMeans.h"

#include "fields/ThreadChunks.h"
#include "fields/median/SearchWindow.h"
#include "fields/median/ValidCounts.h"

#include <algorithm>
#include <cstring>

namespace marovane {

namespace {

constexpr int Lanes = ColumnAddends::Lanes;
// Two lanes to a register.
using LanePair = double __attribute__((vector_size(2 * sizeof(double))));
constexpr int Pairs = Lanes / 2;
// Points times window area from which the means are split over several threads.
constexpr long long WorkPerThread = 4'000'000;

LanePair LoadPair(const double* p) {
    LanePair v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// sum + addend, lane by lane. Of two NaNs the sum's is passed on, as by a sum that adds one value
// at a time: the instruction is written out, since a compiler may swap the operands of an
// addition, and the hardware passes on the first operand's NaN.
LanePair Add(LanePair sum, LanePair addend) {
#if defined(__x86_64__)
    asm("addpd %1, %0" : "+x"(sum) : "x"(addend));
    return sum;
#else
    return sum + addend;
#endif
}

// One sum of every lane.
struct LaneSums {
    LanePair pair[Pairs];
};

// +0.0, where each sum starts.
[[gnu::always_inline]] inline LaneSums Zero() {
    LaneSums s;
    for (int q = 0; q < Pairs; ++q)
        s.pair[q] = LanePair{0.0, 0.0};
    return s;
}

// Adds rows first..last of a column's addends to the lanes, lane k from row + k.
[[gnu::always_inline]] inline void AddRows(LaneSums& s, const double* addends, long long first,
                                           long long last) {
    for (long long r = first; r <= last; ++r)
#pragma GCC unroll 4
        for (int q = 0; q < Pairs; ++q)
            s.pair[q] = Add(s.pair[q], LoadPair(addends + r + 2 * q));
}

} // namespace

LocalMeanColumns::LocalMeanColumns(const VectorField& f, std::int32_t halfX, std::int32_t halfY,
                                   int kept)
    : f_(f), halfX_(halfX), halfY_(halfY), counts_(f), addends_(f, kept) {}

LocalMeanColumns::LocalMeanColumns(const VectorField& f, std::int32_t halfX, std::int32_t halfY)
    : LocalMeanColumns(f, halfX, halfY, static_cast<int>(WindowExtent(halfX, f.ColumnCount))) {}

void LocalMeanColumns::column(int i, CompareVector* means) {
    if (halfX_ >= 0 && halfY_ >= 0) {
        Window w = WindowAround(f_, halfX_, halfY_, i, 1);
        addends_.keep(w.firstColumn, w.lastColumn);
    }
    keptColumn(i, means);
}

void LocalMeanColumns::keptColumn(int i, CompareVector* means) const {
    if (halfX_ < 0 || halfY_ < 0) { // every window empty
        for (int j = 1; j <= f_.RowCount; ++j)
            if (f_.VecStatus(i, j) >= 1) means[j - 1] = {};
        return;
    }
    for (int j = 1; j <= f_.RowCount; j += Lanes)
        rows(i, j, means);
}

// Lane k sums the window of (i, j + k): columns outer, rows inner, as the window is read. The
// lanes' windows differ by their rows only, and every lane meets its own centre at column i in
// the step of row j, which is left out for all at once.
void LocalMeanColumns::rows(int i, int j, CompareVector* means) const {
    const Window w = WindowAround(f_, halfX_, halfY_, i, j);
    const long long first = std::max<long long>(static_cast<long long>(j) - halfY_, 2 - Lanes);
    const long long last = std::min<long long>(static_cast<long long>(j) + halfY_, f_.RowCount);
    LaneSums sums[3]; // x, y and magnitude, one sum after the other
    for (LaneSums& s : sums) {
        const int c = static_cast<int>(&s - sums);
        s = Zero();
        for (int n = w.firstColumn; n <= w.lastColumn; ++n) {
            const double* addends = addends_.of(c, n);
            if (n != i) {
                AddRows(s, addends, first, last);
            } else {
                AddRows(s, addends, first, j - 1);
                AddRows(s, addends, j + 1, last);
            }
        }
    }
    for (int k = 0; k < Lanes && j + k <= f_.RowCount; ++k) {
        if (f_.VecStatus(i, j + k) < 1) continue;
        // The counts are whole numbers: any way of counting gives them. Lane k's window has the
        // columns of every lane's, and the rows first + k..last + k that lie in the grid.
        const int top = static_cast<int>(std::max(first + k, 1LL));
        const int bottom = static_cast<int>(std::min<long long>(last + k, f_.RowCount));
        const std::int32_t count = counts_.rect(w.firstColumn, w.lastColumn, top, bottom) - 1;
        const double x = sums[0].pair[k / 2][k % 2], y = sums[1].pair[k / 2][k % 2],
                     m = sums[2].pair[k / 2][k % 2];
        // The reference is the mean magnitude, not the magnitude of the mean vector.
        means[j + k - 1] =
            count <= 0 ? CompareVector{} : CompareVector{x / count, y / count, m / count, true};
    }
}

unsigned PlanLocalMeans(const VectorField& f, std::int32_t halfX, std::int32_t halfY) {
    long long area = WindowExtent(halfX, f.ColumnCount) * WindowExtent(halfY, f.RowCount);
    long long wanted = static_cast<long long>(f.VecStatus.count()) * area / WorkPerThread;
    long long most = std::min<long long>(AvailableThreads(), f.ColumnCount);
    return static_cast<unsigned>(std::clamp<long long>(wanted, 1, std::max(1LL, most)));
}

std::vector<CompareVector> LocalMeans(const VectorField& f, std::int32_t halfX, std::int32_t halfY,
                                      unsigned threads) {
    std::vector<CompareVector> means(f.VecStatus.count());
    if (means.empty()) return means;
    LocalMeanColumns columns(f, halfX, halfY, f.ColumnCount);
    columns.keepAll();
    // Border columns have smaller windows: many chunks keep the threads busy.
    LineChunks chunks(f.ColumnCount,
                      threads <= 1 ? f.ColumnCount : f.ColumnCount / (threads * 8LL));
    ShareOutChunks(chunks, threads, [&](LineChunks& mine) {
        std::vector<CompareVector> column(static_cast<std::size_t>(f.RowCount));
        for (long long first, last; mine.take(first, last);)
            for (int i = static_cast<int>(first); i <= last; ++i) {
                columns.keptColumn(i, column.data());
                for (int j = 1; j <= f.RowCount; ++j)
                    if (f.VecStatus(i, j) >= 1) means[GridIndex(f, i, j)] = column[j - 1];
            }
    });
    return means;
}

} // namespace marovane

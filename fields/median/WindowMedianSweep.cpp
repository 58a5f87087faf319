#include "fields/median/WindowMedianSweep.h"

#include <algorithm>

namespace marovane {

namespace {

// Calls visit(grid index) for every point of window a that lies outside window b.
template <class Visit>
void ForEachPointOutside(const VectorField& f, const Window& a, const Window& b, Visit visit) {
    auto rect = [&](int c0, int c1, int r0, int r1) {
        for (int m = r0; m <= r1; ++m)
            for (int n = c0; n <= c1; ++n)
                visit(GridIndex(f, n, m));
    };
    if (a.empty()) return;
    int c0 = std::max(a.firstColumn, b.firstColumn), c1 = std::min(a.lastColumn, b.lastColumn);
    int r0 = std::max(a.firstRow, b.firstRow), r1 = std::min(a.lastRow, b.lastRow);
    if (b.empty() || c0 > c1 || r0 > r1) {
        rect(a.firstColumn, a.lastColumn, a.firstRow, a.lastRow);
        return;
    }
    rect(a.firstColumn, c0 - 1, a.firstRow, a.lastRow);
    rect(c1 + 1, a.lastColumn, a.firstRow, a.lastRow);
    rect(c0, c1, a.firstRow, r0 - 1);
    rect(c0, c1, r1 + 1, a.lastRow);
}

} // namespace

MedianTables::MedianTables(const VectorField& f)
    : f(f), magnitudes(ValidMagnitudes(f)), ranks(f, magnitudes), counts(f) {}

WindowMedianSweep::WindowMedianSweep(const MedianTables& tables, std::int32_t halfX,
                                     std::int32_t halfY)
    : t_(tables), halfX_(halfX), halfY_(halfY) {
    set_.reset(t_.ranks.count());
}

CompareVector WindowMedianSweep::at(int i, int j) {
    Window w = WindowAround(t_.f, halfX_, halfY_, i, j);
    moveTo(w);
    std::int32_t centre = t_.ranks.rankOf[GridIndex(t_.f, i, j)];
    if (centre >= 0) set_.erase(static_cast<std::uint32_t>(centre));
    CompareVector median = middle(w, i, j);
    if (centre >= 0) set_.insert(static_cast<std::uint32_t>(centre));
    return median;
}

void WindowMedianSweep::moveTo(const Window& w) {
    const std::vector<std::int32_t>& rankOf = t_.ranks.rankOf;
    ForEachPointOutside(t_.f, window_, w, [&](std::size_t p) {
        if (rankOf[p] >= 0) set_.erase(static_cast<std::uint32_t>(rankOf[p]));
    });
    ForEachPointOutside(t_.f, w, window_, [&](std::size_t p) {
        if (rankOf[p] >= 0) set_.insert(static_cast<std::uint32_t>(rankOf[p]));
    });
    window_ = w;
}

CompareVector WindowMedianSweep::middle(const Window& w, int i, int j) {
    std::int32_t c = t_.counts.within(w) - 1; // the centre is valid and in its window
    if (c <= 0) return {};
    auto last = static_cast<std::uint32_t>(c / 2);
    std::uint32_t first = c % 2 == 1 ? last : last - 1;
    // Vectors of magnitude 0 reach the middle: left to the selection of the gathered list.
    if (last >= set_.size()) return gathered(w, i, j);
    std::uint32_t upper = set_.kth(last), lower = first == last ? upper : set_.kth(first);
    bool free;
    if (t_.ranks.groupOf[lower] != t_.ranks.groupOf[upper])
        free = orderFree(w, i, j, lower) && orderFree(w, i, j, upper);
    else // a group that is just the middle pair has no order: the mean of a pair has none
        free = (first != last && groupCount(upper) == 2) || orderFree(w, i, j, upper);
    if (!free) return replayed(w, i, j, first, last);
    return fromPoints(t_.ranks.pointOf[lower], t_.ranks.pointOf[upper], first == last);
}

std::uint32_t WindowMedianSweep::groupCount(std::uint32_t rank) const {
    return set_.countBelow(t_.ranks.groupEndOf(rank)) -
           set_.countBelow(t_.ranks.groupBeginOf(rank));
}

// True when the selection sort leaves the members of the rank's tie group in the window in
// window order, so that the k-th rank is the vector at position k, or when its members cannot
// be told apart.
bool WindowMedianSweep::orderFree(const Window& w, int i, int j, std::uint32_t rank) const {
    if (t_.ranks.groupUniform[t_.ranks.groupOf[rank]]) return true;
    std::uint32_t lo = t_.ranks.groupBeginOf(rank), hi = t_.ranks.groupEndOf(rank);
    std::uint32_t firstMember = set_.nextAtOrAfter(lo, hi);
    // Members placed behind all larger magnitudes are never displaced before their turn.
    if (placeOf(w, i, j, firstMember) >= static_cast<std::int32_t>(set_.countBelow(lo)))
        return true;
    return sameInWindow(firstMember, hi);
}

bool WindowMedianSweep::sameInWindow(std::uint32_t firstMember, std::uint32_t end) const {
    std::size_t p = t_.ranks.pointOf[firstMember];
    bool same = true;
    set_.forEachIn(firstMember + 1, end, [&](std::uint32_t r) {
        same = same && SameComponents(t_.f, p, t_.ranks.pointOf[r]);
    });
    return same;
}

// The place of a ranked vector in the window's list: its column's base, and the valid points
// above it in its column, less the centre when that comes before it in its column.
std::int32_t WindowMedianSweep::placeOf(const Window& w, int i, int j, std::uint32_t rank) const {
    MagnitudeRanks::Standing s = t_.ranks.standing[rank];
    return columnBase(w, i, s.column) + s.above -
           (s.column == i && s.above > t_.counts.above(i, j));
}

// The selection sort replayed on the window's vectors down to the tie group of the last middle
// position; smaller ones never move by choice and only fill places.
CompareVector WindowMedianSweep::replayed(const Window& w, int i, int j, std::uint32_t first,
                                          std::uint32_t last) {
    placeColumns(w, i);
    const MagnitudeRanks& ranks = t_.ranks;
    const std::uint32_t end = ranks.groupEndOf(set_.kth(last));
    const std::int32_t* base = base_.data() - w.firstColumn;
    const std::int32_t centreAbove = t_.counts.above(i, j);
    auto [lower, upper] = replay_.middle(
        first, last, set_.countBelow(end), ranks.groupOf[end - 1] + 1, [&](auto&& add) {
            std::uint32_t groupEnd = 0;
            set_.forEachIn(0, end, [&](std::uint32_t r) {
                MagnitudeRanks::Standing s = ranks.standing[r];
                bool starts = r >= groupEnd;
                if (starts) groupEnd = ranks.groupEndOf(r);
                add(static_cast<std::uint32_t>(base[s.column] + s.above -
                                               (s.column == i && s.above > centreAbove)),
                    starts);
            });
        });
    return fromPoints(ranks.pointOf[set_.kth(lower)], ranks.pointOf[set_.kth(upper)],
                      first == last);
}

// The place in the window's list of column n's first valid point, less the valid points above
// the window in the column and less the centre when that comes before the column.
std::int32_t WindowMedianSweep::columnBase(const Window& w, int i, int n) const {
    return t_.counts.rect(w.firstColumn, n - 1, w.firstRow, w.lastRow) -
           t_.counts.above(n, w.firstRow) - (n > i ? 1 : 0);
}

void WindowMedianSweep::placeColumns(const Window& w, int i) {
    base_.clear();
    for (int n = w.firstColumn; n <= w.lastColumn; ++n)
        base_.push_back(columnBase(w, i, n));
}

CompareVector WindowMedianSweep::gathered(const Window& w, int i, int j) {
    const VectorField& f = t_.f;
    list_.clear();
    ForEachNeighbour(f, w, i, j, [&](int n, int m) {
        list_.push_back({f.CompX(n, m), f.CompY(n, m)});
    });
    return selector_.select(list_);
}

CompareVector WindowMedianSweep::fromPoints(std::size_t lower, std::size_t upper,
                                            bool single) const {
    const double* x = t_.f.CompX.data();
    const double* y = t_.f.CompY.data();
    const std::vector<double>& magnitude = t_.magnitudes;
    if (single) return {x[upper], y[upper], magnitude[upper], true};
    return {(x[lower] + x[upper]) / 2, (y[lower] + y[upper]) / 2,
            (magnitude[lower] + magnitude[upper]) / 2, true};
}

} // namespace marovane

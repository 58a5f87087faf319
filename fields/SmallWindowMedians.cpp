#include "fields/SmallWindowMedians.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace marovane {

namespace {

constexpr double Unlisted = -std::numeric_limits<double>::infinity();
// Windows of up to this many neighbours are ranked by counting.
constexpr std::size_t Counted = 8;

template <class Entry>
CompareVector MiddleOf(const Entry& lower, const Entry& upper, std::size_t c) {
    if (c % 2 == 1) return {upper.x, upper.y, upper.magnitude, true};
    return {(lower.x + upper.x) / 2, (lower.y + upper.y) / 2,
            (lower.magnitude + upper.magnitude) / 2, true};
}

// The largest-first selection sort of a window's list, run only up to the last middle position
// (later steps never touch it).
template <class Entry> CompareVector SortedMiddle(Entry* list, std::size_t c) {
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
    return MiddleOf(list[c / 2 - (c % 2 == 0)], list[c / 2], c);
}

// Two lanes of doubles and of counts for the vector units (GCC and Clang vector extensions);
// comparing two DoublePairs gives -1 in each lane where the comparison holds, else 0.
using DoublePair = double __attribute__((vector_size(16)));
using CountPair = std::int64_t __attribute__((vector_size(16)));
using HalfCounts = std::int32_t __attribute__((vector_size(16)));

// The place among eight of the count `rank` in one of a CountPair's lanes, 0 where none. The
// counts are small, so their upper halves are 0 and a comparison of 32-bit halves (one SSE2
// instruction) tells equality of the lower ones; the places keep their upper halves 0.
CountPair PlaceOf(CountPair count, CountPair rank, CountPair places) {
    return places & CountPair(HalfCounts(count) == HalfCounts(rank));
}

// The number of listed magnitudes among eight and the places of the two middle ones (lower and
// upper alike for an odd count).
struct Middle {
    std::size_t count, lower, upper;
};

// The middle of eight magnitudes, unlisted places -infinity, in any order. With all listed
// magnitudes distinct and none NaN the selection sort orders them fully, largest first, so an
// entry's position is the number of larger magnitudes. Then the larger pairs number
// c (c - 1) / 2 among the c listed places, and each unlisted place counts all c; a tie or a NaN
// lowers that sum, and such lists are left to the sort (false).
bool CountedMiddle(const DoublePair (&m)[4], Middle& middle) {
    CountPair larger0 = {}, larger1 = {}, larger2 = {}, larger3 = {};
    auto countAbove = [&](double other) {
        const DoublePair others = {other, other};
        larger0 -= others > m[0];
        larger1 -= others > m[1];
        larger2 -= others > m[2];
        larger3 -= others > m[3];
    };
    for (const DoublePair& pair : m) { // the same compares for every list: no branches
        countAbove(pair[0]);
        countAbove(pair[1]);
    }
    const DoublePair unlisted = {Unlisted, Unlisted};
    const CountPair listed =
        -((m[0] != unlisted) + (m[1] != unlisted) + (m[2] != unlisted) + (m[3] != unlisted));
    const CountPair pairs = larger0 + larger1 + larger2 + larger3;
    const std::int64_t c = listed[0] + listed[1], n = Counted;
    if (pairs[0] + pairs[1] != c * (c - 1) / 2 + (n - c) * c) return false;
    // An unlisted place counts c larger entries, never the count of a middle one.
    const CountPair upper = {c / 2, c / 2}, lower = upper - 1;
    const CountPair places0 = {0, 1}, places1 = {2, 3}, places2 = {4, 5}, places3 = {6, 7};
    const CountPair atLower = PlaceOf(larger0, lower, places0) | PlaceOf(larger1, lower, places1) |
                              PlaceOf(larger2, lower, places2) | PlaceOf(larger3, lower, places3);
    const CountPair atUpper = PlaceOf(larger0, upper, places0) | PlaceOf(larger1, upper, places1) |
                              PlaceOf(larger2, upper, places2) | PlaceOf(larger3, upper, places3);
    // An odd count has one middle entry, the upper one.
    const std::size_t upperPlace = static_cast<std::size_t>(atUpper[0] | atUpper[1]);
    middle = {static_cast<std::size_t>(c),
              c % 2 == 1 ? upperPlace : static_cast<std::size_t>(atLower[0] | atLower[1]),
              upperPlace};
    return true;
}

// How far a window reaches beyond its point along one axis and can still meet the grid.
int Border(std::int32_t half, int count) {
    return static_cast<int>(std::max(0LL, std::min<long long>(half, count - 1LL)));
}

} // namespace

SmallWindowMedians::SmallWindowMedians(const VectorField& f, std::int32_t halfX, std::int32_t halfY)
    : f_(f), borderX_(Border(halfX, f.ColumnCount)), borderY_(Border(halfY, f.RowCount)),
      width_(static_cast<std::size_t>(std::max(0, f.ColumnCount)) + 2 * borderX_),
      listed_(width_ * (static_cast<std::size_t>(std::max(0, f.RowCount)) + 2 * borderY_),
              Unlisted) {
    if (halfX >= 0 && halfY >= 0)
        for (int n = -borderX_; n <= borderX_; ++n)
            for (int m = -borderY_; m <= borderY_; ++m)
                if (n != 0 || m != 0) {
                    listedOffsets_.push_back(n + std::ptrdiff_t(m) * std::ptrdiff_t(width_));
                    gridOffsets_.push_back(n + std::ptrdiff_t(m) * f.ColumnCount);
                }
    list_.resize(listedOffsets_.size());
    for (int j = 1; j <= f.RowCount; ++j)
        for (int i = 1; i <= f.ColumnCount; ++i)
            if (IsValidStatus(f.VecStatus(i, j)))
                listed_[listedIndex(i, j)] = Magnitude(f.CompX(i, j), f.CompY(i, j));
}

CompareVector SmallWindowMedians::at(int i, int j, std::size_t point) {
    std::size_t listed = listedIndex(i, j);
    return listedOffsets_.size() <= Counted ? counted(listed, point) : sorted(listed, point);
}

// Up to eight neighbours: ranked by counting, unless ties or NaN need the sort.
CompareVector SmallWindowMedians::counted(std::size_t listed, std::size_t point) {
    const double* magnitudes = listed_.data() + listed;
    const std::ptrdiff_t* offsets = listedOffsets_.data();
    const std::size_t count = listedOffsets_.size();
    auto slot = [&](std::size_t k) { return k < count ? magnitudes[offsets[k]] : Unlisted; };
    const DoublePair m[4] = {
        {slot(0), slot(1)}, {slot(2), slot(3)}, {slot(4), slot(5)}, {slot(6), slot(7)}};
    Middle middle;
    if (!CountedMiddle(m, middle)) return sorted(listed, point);
    if (middle.count == 0) return {};
    auto entry = [&](std::size_t k) {
        std::size_t q = point + gridOffsets_[k];
        return Neighbour{magnitudes[offsets[k]], f_.CompX.data()[q], f_.CompY.data()[q]};
    };
    return MiddleOf(entry(middle.lower), entry(middle.upper), middle.count);
}

CompareVector SmallWindowMedians::sorted(std::size_t listed, std::size_t point) {
    std::size_t c = 0;
    for (std::size_t k = 0; k < listedOffsets_.size(); ++k) {
        double magnitude = listed_[listed + listedOffsets_[k]];
        if (magnitude == Unlisted) continue;
        std::size_t q = point + gridOffsets_[k];
        list_[c++] = {magnitude, f_.CompX.data()[q], f_.CompY.data()[q]};
    }
    return SortedMiddle(list_.data(), c);
}

} // namespace marovane

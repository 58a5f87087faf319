#include "fields/median/SmallWindowMedians.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace marovane {

namespace {

constexpr double Unlisted = -std::numeric_limits<double>::infinity();
// Windows of up to this many neighbours (a 5 x 5 window) are ranked by counting.
constexpr std::size_t Counted = 24;
// Quads of keys for a window of `listed` neighbours: two at least, so that 3 x 3 windows and the
// shorter ones share the code.
constexpr std::size_t QuadsFor(std::size_t listed) {
    return listed <= 8 ? 2 : (listed + 3) / 4;
}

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

// Four lanes of floats and of counts for the vector units (GCC and Clang vector extensions);
// comparing two KeyQuads gives -1 in each lane where the comparison holds, else 0.
using KeyQuad = float __attribute__((vector_size(16)));
using CountQuad = std::int32_t __attribute__((vector_size(16)));

// The sum of the four lanes, each from 0 to 2^16.
std::int32_t LaneSum(CountQuad quad) {
    using CountPair = std::int64_t __attribute__((vector_size(16)));
    const CountPair pairs = CountPair(quad); // the same bits; no carry crosses 32 bits
    const std::int64_t sum = pairs[0] + pairs[1];
    return static_cast<std::int32_t>((sum & 0xffffffff) + (sum >> 32));
}

// The number of listed magnitudes and the places of the two middle ones (lower and upper alike
// for an odd count).
struct Middle {
    std::size_t count, lower, upper;
};

// The middle of the listed magnitudes by their keys, four to a quad, unlisted places -infinity,
// in any order. With all listed keys distinct and none NaN, so are the magnitudes, in the same
// order, and the selection sort orders them fully, largest first: an entry's position is the
// number of larger keys. Then the larger pairs number c (c - 1) / 2 among the c listed places,
// and each unlisted place counts all c; a tie or a NaN lowers that sum, and such lists are left
// to the sort (false).
template <std::size_t Quads>
bool CountedMiddle(const std::array<KeyQuad, Quads>& key, Middle& middle) {
    std::array<CountQuad, Quads> larger = {};
    for (const KeyQuad& quad : key) // the same compares for every list: no branches
        for (int lane = 0; lane < 4; ++lane) {
            const float other = quad[lane];
            const KeyQuad others = {other, other, other, other};
            for (std::size_t q = 0; q < Quads; ++q)
                larger[q] -= others > key[q];
        }
    const float u = -std::numeric_limits<float>::infinity();
    const KeyQuad unlisted = {u, u, u, u};
    // Counts stay below 1024: the larger pairs and the listed places (times 1024) go in one sum.
    CountQuad sum = {};
    for (std::size_t q = 0; q < Quads; ++q)
        sum += larger[q] - ((key[q] != unlisted) << 10);
    const std::int32_t sums = LaneSum(sum);
    const std::int32_t c = sums >> 10, n = 4 * Quads;
    if ((sums & 1023) != c * (c - 1) / 2 + (n - c) * c) return false;
    // An unlisted place counts c larger entries, never the count of a middle one.
    const CountQuad upper = {c / 2, c / 2, c / 2, c / 2}, lower = upper - 1;
    CountQuad places = {};
    for (std::size_t q = 0; q < Quads; ++q) {
        const std::int32_t first = static_cast<std::int32_t>(4 * q);
        const CountQuad place = {first, first + 1, first + 2, first + 3};
        places |= (place & (larger[q] == lower)) | (place & (larger[q] == upper)) << 8;
    }
    const std::int32_t at = LaneSum(places);
    // An odd count has one middle entry, the upper one.
    const std::int32_t atUpper = at >> 8, atLower = c % 2 == 1 ? atUpper : at & 255;
    middle = {static_cast<std::size_t>(c), static_cast<std::size_t>(atLower),
              static_cast<std::size_t>(atUpper)};
    return true;
}

// A float key of a magnitude that never orders two magnitudes the other way round: rounding to
// float keeps the order or makes a tie, and so does infinity for every magnitude beyond the float
// range. NaN is kept.
float KeyOf(double magnitude) {
    if (magnitude > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::infinity();
    if (std::isnan(magnitude)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(magnitude);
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
              Unlisted),
      keys_(listed_.size(), -std::numeric_limits<float>::infinity()) {
    if (halfX >= 0 && halfY >= 0)
        for (int n = -borderX_; n <= borderX_; ++n)
            for (int m = -borderY_; m <= borderY_; ++m)
                if (n != 0 || m != 0) {
                    listedOffsets_.push_back(n + std::ptrdiff_t(m) * std::ptrdiff_t(width_));
                    gridOffsets_.push_back(n + std::ptrdiff_t(m) * f.ColumnCount);
                }
    list_.resize(listedOffsets_.size());
    using W = SmallWindowMedians;
    constexpr auto byCount = []<std::size_t... Listed>(std::index_sequence<Listed...>) {
        return std::array<Row, sizeof...(Listed)>{&W::countedRow<Listed>...};
    }
    (std::make_index_sequence<Counted + 1>());
    row_ = listedOffsets_.size() <= Counted ? byCount[listedOffsets_.size()] : &W::sortedRow;
    for (int j = 1; j <= f.RowCount; ++j)
        for (int i = 1; i <= f.ColumnCount; ++i)
            if (IsValidStatus(f.VecStatus(i, j))) {
                const std::size_t k = listedIndex(i, j);
                listed_[k] = Magnitude(f.CompX(i, j), f.CompY(i, j));
                keys_[k] = KeyOf(listed_[k]);
            }
}

// Ranked by counting, unless ties or NaN need the sort.
template <std::size_t Listed> void SmallWindowMedians::countedRow(int j, CompareVector* medians) {
    static_assert(Listed <= Counted);
    const std::int32_t* status = f_.VecStatus.data() + rowStart(j);
    const std::ptrdiff_t *offsets = listedOffsets_.data(), *gridOffsets = gridOffsets_.data();
    const double *x = f_.CompX.data(), *y = f_.CompY.data();
    for (int i = 1; i <= f_.ColumnCount; ++i) {
        if (status[i - 1] < 1) continue;
        const std::size_t listed = listedIndex(i, j), point = rowStart(j) + (i - 1);
        const float* keys = keys_.data() + listed;
        auto key = [&](std::size_t k) {
            return k < Listed ? keys[offsets[k]] : -std::numeric_limits<float>::infinity();
        };
        std::array<KeyQuad, QuadsFor(Listed)> quads;
        for (std::size_t q = 0; q < quads.size(); ++q)
            quads[q] = KeyQuad{key(4 * q), key(4 * q + 1), key(4 * q + 2), key(4 * q + 3)};
        Middle middle;
        CompareVector& median = medians[i - 1];
        if (!CountedMiddle(quads, middle))
            median = sorted(listed, point);
        else if (middle.count == 0)
            median = {};
        else {
            auto entry = [&](std::size_t k) {
                std::size_t q = point + gridOffsets[k];
                return Neighbour{listed_[listed + offsets[k]], x[q], y[q]};
            };
            median = MiddleOf(entry(middle.lower), entry(middle.upper), middle.count);
        }
    }
}

void SmallWindowMedians::sortedRow(int j, CompareVector* medians) {
    const std::int32_t* status = f_.VecStatus.data() + rowStart(j);
    for (int i = 1; i <= f_.ColumnCount; ++i)
        if (status[i - 1] >= 1) medians[i - 1] = sorted(listedIndex(i, j), rowStart(j) + (i - 1));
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

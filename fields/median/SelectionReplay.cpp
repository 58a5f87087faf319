#include "fields/median/SelectionReplay.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace marovane {

namespace {

constexpr std::uint64_t AboveAll = ~std::uint64_t{0};

void Mark(std::vector<std::uint64_t>& marks, std::uint32_t position) {
    marks[position >> 6] |= std::uint64_t{1} << (position & 63);
}

// Sorts the n values at `from`, distinct positions << 32 all at or above `base`, into `out` by
// their positions' digits of Digit bits, least significant first, so that no comparison can be
// mispredicted; `scratch` holds n values too.
template <unsigned Digit>
void RadixSort(const std::uint64_t* from, std::size_t n, std::uint64_t base, unsigned bits,
               std::uint64_t* out, std::uint64_t* scratch) {
    constexpr std::uint32_t Mask = (1u << Digit) - 1;
    const unsigned passes = std::max(1u, (bits + Digit - 1) / Digit);
    // The last pass must end in `out`.
    std::uint64_t* to = passes % 2 == 1 ? out : scratch;
    std::uint64_t* other = passes % 2 == 1 ? scratch : out;
    for (unsigned pass = 0; pass < passes; ++pass) {
        const unsigned shift = 32 + Digit * pass;
        auto digitOf = [&](std::uint64_t e) {
            return static_cast<std::uint32_t>((e - base) >> shift) & Mask;
        };
        std::uint32_t count[Mask + 2] = {};
        for (std::size_t k = 0; k < n; ++k)
            ++count[digitOf(from[k]) + 1];
        for (std::uint32_t d = 1; d <= Mask; ++d)
            count[d] += count[d - 1];
        for (std::size_t k = 0; k < n; ++k)
            to[count[digitOf(from[k])]++] = from[k];
        from = to;
        std::swap(to, other);
    }
}

// Writes v, which holds distinct positions << 32, ascending to `out`, followed by AboveAll.
// Short lists by insertion; longer ones, which come in no useful order, by the digits of their
// positions above the smallest, of as many bits as keep the passes and the counts fewest.
void SortLandings(const std::uint64_t* v, std::size_t n, std::vector<std::uint64_t>& out,
                  std::vector<std::uint64_t>& scratch) {
    out.resize(n + 1);
    out[n] = AboveAll;
    if (n <= 32) {
        for (std::size_t k = 0; k < n; ++k) {
            std::uint64_t moving = v[k];
            std::size_t q = k;
            for (; q > 0 && moving < out[q - 1]; --q)
                out[q] = out[q - 1];
            out[q] = moving;
        }
        return;
    }
    std::uint64_t low = v[0], high = v[0];
    for (std::size_t k = 1; k < n; ++k) {
        low = std::min(low, v[k]);
        high = std::max(high, v[k]);
    }
    const std::uint64_t base = low >> 32 << 32;
    const auto bits = static_cast<unsigned>(std::bit_width((high - base) >> 32));
    scratch.resize(n);
    // The digit of the fewest steps: passes times the values and the digit's counts.
    auto cost = [&](unsigned digit) {
        return (bits + digit - 1) / digit * (2 * n + (std::size_t{2} << digit));
    };
    if (cost(6) <= cost(8) && cost(6) <= cost(11))
        RadixSort<6>(v, n, base, bits, out.data(), scratch.data());
    else if (cost(8) <= cost(11))
        RadixSort<8>(v, n, base, bits, out.data(), scratch.data());
    else
        RadixSort<11>(v, n, base, bits, out.data(), scratch.data());
}

} // namespace

void SelectionReplay::start(std::uint32_t first, std::uint32_t last, std::uint32_t count,
                            std::uint32_t groups) {
    first_ = first;
    last_ = last;
    if (places_.size() <= count) places_.resize(std::size_t{count} + 1);
    if (groupStarts_.size() <= groups) {
        groupStarts_.resize(std::size_t{groups} + 1);
        carriedStarts_.resize(std::size_t{groups} + 1);
    }
    marks_.assign((last >> 6) + 1, 0);
    if (at_.size() <= last) at_.resize(std::size_t{last} + 1);
}

std::pair<std::uint32_t, std::uint32_t>
SelectionReplay::replay(std::uint32_t entries, std::uint32_t groups, std::uint32_t carried) {
    groupStarts_[groups] = entries;
    carriedStarts_[groups] = carried;
    landedEnd_.resize(groups);
    landed_.resize(carried);
    for (std::uint32_t g = 0; g < groups; ++g)
        landedEnd_[g] = carriedStarts_[g];
    std::uint32_t lower = None, upper = None;
    for (std::uint32_t g = 0; groupStarts_[g] <= last_; ++g) {
        const std::uint32_t begin = groupStarts_[g], end = groupStarts_[g + 1];
        const std::uint32_t stop = std::min(end, last_ + 1);
        // The next group's first place stands in for the end of this group's unmoved members.
        const std::uint32_t nextPlace = places_[end];
        places_[end] = None;
        assert(landedEnd_[g] == carriedStarts_[g + 1]); // every carried member has landed
        GroupOrder order = orderOf(g);
        mergeOrder(order, stop - begin);
        carryFrom(begin, stop);
        if (first_ >= begin && first_ < stop) lower = entryAt(order, first_ - begin);
        if (last_ < stop) upper = entryAt(order, last_ - begin);
        places_[end] = nextPlace;
    }
    return {lower, upper};
}

// The positions of the group's members, ascending, are those the group's steps take their members
// from: the unmoved members by their places, merged with the carried ones where they landed.
SelectionReplay::GroupOrder SelectionReplay::orderOf(std::uint32_t group) {
    const std::uint32_t landedBegin = carriedStarts_[group];
    const std::uint32_t landedCount = landedEnd_[group] - landedBegin;
    SortLandings(landed_.data() + landedBegin, landedCount, sorted_, scratch_);
    const std::uint32_t firstUnmoved = groupStarts_[group] + landedCount;
    return {places_.data() + firstUnmoved, groupStarts_[group + 1] - firstUnmoved, firstUnmoved,
            sorted_.data(), landedCount};
}

// The entry of the k-th position in merged_: a position holds one member, unmoved or landed.
std::uint32_t SelectionReplay::entryAt(const GroupOrder& order, std::uint32_t k) const {
    const std::uint32_t position = merged_[k];
    const std::uint32_t* unmovedEnd = order.unmoved + order.unmovedCount;
    const std::uint32_t* u = std::lower_bound(order.unmoved, unmovedEnd, position);
    if (u != unmovedEnd && *u == position)
        return order.firstUnmoved + static_cast<std::uint32_t>(u - order.unmoved);
    return static_cast<std::uint32_t>(*std::lower_bound(
        order.landed, order.landed + order.landedCount, std::uint64_t{position} << 32));
}

// The first `count` positions of the order into merged_, without a branch: which list gives the
// next one is a toss-up. A whole group is merged from both ends at once, which halves the chain
// of dependent steps.
void SelectionReplay::mergeOrder(const GroupOrder& order, std::uint32_t count) {
    const std::uint32_t landedCount = order.landedCount;
    if (merged_.size() < count) merged_.resize(count);
    std::uint32_t* out = merged_.data();
    const std::uint32_t* unmoved = order.unmoved;
    const std::uint64_t* landed = order.landed;
    const bool whole = count == order.unmovedCount + landedCount;
    const std::uint32_t fromFront = whole ? (count + 1) / 2 : count;
    // From the back the lists hold positions + 1, 0 past their starts.
    std::uint32_t u = 0, l = 0, ub = order.unmovedCount, lb = landedCount;
    auto front = [&](std::uint32_t k) {
        std::uint32_t fromUnmoved = unmoved[u];
        auto fromLanded = static_cast<std::uint32_t>(landed[l] >> 32);
        bool takeLanded = fromLanded < fromUnmoved;
        out[k] = takeLanded ? fromLanded : fromUnmoved;
        l += takeLanded;
        u += !takeLanded;
    };
    auto back = [&](std::uint32_t k) {
        std::uint64_t fromUnmoved = ub > 0 ? unmoved[ub - (ub > 0)] + std::uint64_t{1} : 0;
        std::uint64_t fromLanded = lb > 0 ? (landed[lb - (lb > 0)] >> 32) + 1 : 0;
        bool takeLanded = fromLanded > fromUnmoved;
        out[k] = static_cast<std::uint32_t>((takeLanded ? fromLanded : fromUnmoved) - 1);
        lb -= takeLanded;
        ub -= !takeLanded;
    };
    std::uint32_t k = 0;
    if (whole)
        for (; k < count / 2; ++k) {
            front(k);
            back(count - 1 - k);
        }
    for (; k < fromFront; ++k)
        front(k);
}

// Steps begin..stop-1 move each carried member standing at their positions to where the step's
// member came from: into its group's landings once that lies at or behind the group's start,
// else to be carried on by a later step.
void SelectionReplay::carryFrom(std::uint32_t begin, std::uint32_t stop) {
    for (std::uint32_t w = begin >> 6; (w << 6) < stop; ++w) {
        std::uint64_t low =
            (w << 6) < begin ? ~std::uint64_t{0} << (begin & 63) : ~std::uint64_t{0};
        for (std::uint64_t bits; (bits = marks_[w] & low) != 0;) {
            std::uint32_t a = (w << 6) + static_cast<std::uint32_t>(std::countr_zero(bits));
            if (a >= stop) return;
            marks_[w] &= ~(std::uint64_t{1} << (a & 63));
            std::uint64_t standing = at_[a];
            auto group = static_cast<std::uint32_t>(standing >> 32);
            std::uint32_t to = merged_[a - begin];
            if (to >= groupStarts_[group]) {
                landed_[landedEnd_[group]++] =
                    std::uint64_t{to} << 32 | static_cast<std::uint32_t>(standing);
            } else {
                at_[to] = standing;
                Mark(marks_, to);
            }
        }
    }
}

} // namespace marovane

#pragma once
// The order that a largest-first selection sort gives a list: step a swaps the first position >= a
// holding the largest magnitude (if that is above 0) with position a. Each group of equal
// magnitudes is therefore placed in the order of its members' positions when the group's turn
// comes; later members of that order are displaced by the swaps of earlier groups.
#include "fields/operations/FaultVectors.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace marovane {

// Positions of the entries that take part in the sort, numbered so that each tie group is a run
// of entries. Entries that are left out (smaller magnitudes, which never move by choice) only
// leave their positions empty (None).
class SelectionOrder {
  public:
    static constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();

    void reset(std::size_t positions, std::size_t entries) {
        at_.assign(positions, None);
        where_.resize(entries);
    }
    void put(std::uint32_t entry, std::uint32_t position) {
        at_[position] = entry;
        where_[entry] = position;
    }
    std::uint32_t at(std::size_t position) const { return at_[position]; }

    // Places one tie group, the entries first..last-1, from position a on in the order of their
    // current positions, up to position `lastPosition`.
    void placeGroup(std::uint32_t first, std::uint32_t last, std::size_t& a,
                    std::size_t lastPosition) {
        bool ordered = true;
        for (std::uint32_t e = first + 1; e < last && ordered; ++e)
            ordered = where_[e - 1] < where_[e];
        if (ordered) {
            for (std::uint32_t e = first; e < last && a <= lastPosition; ++e)
                place(e, a++);
            return;
        }
        group_.clear();
        for (std::uint32_t e = first; e < last; ++e)
            group_.push_back(std::uint64_t{where_[e]} << 32 | e);
        std::sort(group_.begin(), group_.end());
        for (std::size_t k = 0; k < group_.size() && a <= lastPosition; ++k)
            place(static_cast<std::uint32_t>(group_[k]), a++);
    }

  private:
    // Swaps entry e into position a; what stood there takes e's place.
    void place(std::uint32_t e, std::size_t a) {
        std::uint32_t q = where_[e], displaced = at_[a];
        at_[q] = displaced;
        if (displaced != None) where_[displaced] = q;
        at_[a] = e;
        where_[e] = static_cast<std::uint32_t>(a);
    }

    std::vector<std::uint32_t> at_;    // entry at each position
    std::vector<std::uint32_t> where_; // position of each entry
    std::vector<std::uint64_t> group_; // position, entry
};

// The median by magnitude of any list, in O(c log c). Buffers are kept between calls.
class MedianSelector {
  public:
    CompareVector select(std::span<const WindowVector> list);

  private:
    void prepare(std::span<const WindowVector> list);
    void rankUpTo(std::size_t last);
    void number(std::size_t c);
    CompareVector middle(std::span<const WindowVector> list, std::size_t c) const;

    using Ranked = std::pair<double, std::size_t>; // magnitude, entry
    std::vector<double> magnitude_;
    std::vector<Ranked> ranked_;
    std::vector<std::size_t> entry_; // list index of each numbered entry
    std::vector<bool> isRanked_;
    SelectionOrder order_;
};

} // namespace marovane

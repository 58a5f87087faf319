#pragma once
// The largest-first selection sort of a window's list, replayed on the entries that can reach
// its middle in time linear in the list's first half.
//
// Step a of the sort swaps the first position >= a that holds the largest magnitude (above 0)
// with position a. The groups of equal magnitudes are placed one after the other, each in the
// order of its members' positions when its turn comes: the positions of group g's members, in
// ascending order, are the positions that steps s_g, s_g + 1, ... take their member from, where
// s_g counts the larger magnitudes. A member that lies before s_g is carried off before then:
// a step that takes its member from position p moves what stands at the step's own position to
// p. So only the members before their group's start move, each along a short chain of steps,
// and the orders of the groups follow from merging each group's unmoved members with the places
// its moved members ended in.
#include <cstdint>
#include <utility>
#include <vector>

namespace marovane {

class SelectionReplay {
  public:
    static constexpr std::uint32_t None = 0xffffffff;

    // Takes the entries, largest magnitude first, with their places (0-based positions) in the
    // list. Within a group of equal magnitudes the places increase. Entries not added have
    // smaller magnitudes: they never move by choice and only fill places.
    class Entries {
      public:
        // `startsGroup` when its magnitude differs from the entry before.
        void add(std::uint32_t place, bool startsGroup) {
            if (startsGroup) startGroup();
            places_[entry_] = place;
            // A member before its group's start is carried off by the steps of larger
            // magnitudes; they come first in their group.
            if (place < groupStart_)
                carried_[carriedCount_++] = std::uint64_t{place} << 32 | entry_;
            ++entry_;
        }

      private:
        friend class SelectionReplay;
        explicit Entries(SelectionReplay& replay)
            : replay_(replay), places_(replay.places_.data()), carried_(replay.carried_.data()) {}
        void startGroup();

        SelectionReplay& replay_;
        std::uint32_t* places_;
        std::uint64_t* carried_;
        std::uint32_t entry_ = 0, groupStart_ = 0, carriedCount_ = 0;
    };

    // Starts a list of `count` entries whose middle positions are first <= last; the entries
    // must reach position `last`, with its whole group.
    Entries start(std::uint32_t first, std::uint32_t last, std::uint32_t count);

    // The entries (numbered from 0 as added) at positions first and last after the sort.
    std::pair<std::uint32_t, std::uint32_t> middle(const Entries& entries);

  private:
    // A group's members in the order of their positions at its turn, for queries in ascending
    // order. Both lists end in a value above every position.
    struct GroupOrder {
        const std::uint32_t* unmoved; // places, ascending
        std::uint32_t unmovedCount;
        std::uint32_t firstUnmoved;  // the entry of unmoved[0]
        const std::uint64_t* landed; // position << 32 | entry, ascending
        std::uint32_t taken = 0;     // landed ones among the positions asked for so far
        // The k-th position of the order << 32 | its entry.
        std::uint64_t at(std::uint32_t k);
    };
    void markCarried(std::size_t groups);
    GroupOrder orderOf(std::uint32_t group);
    void carryFrom(GroupOrder& order, std::uint32_t begin, std::uint32_t stop);

    std::uint32_t first_ = 0, last_ = 0;
    std::vector<std::uint32_t> places_;           // by entry, and room for an end value
    std::vector<std::uint32_t> groupStarts_;      // by group: its first entry; a last one ends them
    std::vector<std::uint32_t> carriedStarts_;    // by group: its first in carried_; a last one
    std::vector<std::uint64_t> carried_;          // place << 32 | entry of the members carried off
    std::vector<std::uint32_t> landedEnd_;        // by group: the end of its landings so far
    std::vector<std::uint64_t> landed_;           // position << 32 | entry, grouped like carried_
    std::vector<std::uint64_t> sorted_, scratch_; // the landings of the group in turn, ascending
    std::vector<std::uint64_t> at_;               // by marked position: group << 32 | entry
    std::vector<std::uint64_t> marks_;            // positions where a carried member stands
};

} // namespace marovane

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

    // The entries (numbered from 0 as given) at positions first <= last after the sort. `each`
    // is called with a writer, add(place, startsGroup), and gives it the entries largest
    // magnitude first, each with its place (0-based position) in the list and whether its
    // magnitude differs from the entry before; within a group of equal magnitudes the places
    // increase. Entries not given have smaller magnitudes: they never move by choice and only
    // fill places. The entries must reach position `last`, with its whole group: `count` of them
    // in at most `groups` groups.
    template <class Each>
    std::pair<std::uint32_t, std::uint32_t> middle(std::uint32_t first, std::uint32_t last,
                                                   std::uint32_t count, std::uint32_t groups,
                                                   Each each) {
        start(first, last, count, groups);
        std::uint32_t* places = places_.data();
        std::uint32_t *groupStarts = groupStarts_.data(), *carriedStarts = carriedStarts_.data();
        std::uint64_t *at = at_.data(), *marks = marks_.data();
        // Plain locals, so that they stay in registers while the entries come.
        std::uint32_t entry = 0, group = None, groupStart = 0, carried = 0;
        each([&](std::uint32_t place, bool startsGroup) {
            if (startsGroup) {
                groupStarts[++group] = entry;
                carriedStarts[group] = carried;
                groupStart = entry;
            }
            places[entry] = place;
            // A member before its group's start is carried off by the steps of larger
            // magnitudes; such members come first in their group. It stands where it is until
            // the steps reach it.
            if (place < groupStart) {
                ++carried;
                at[place] = std::uint64_t{group} << 32 | entry;
                marks[place >> 6] |= std::uint64_t{1} << (place & 63);
            }
            ++entry;
        });
        return replay(entry, group + 1, carried);
    }

  private:
    void start(std::uint32_t first, std::uint32_t last, std::uint32_t count, std::uint32_t groups);
    std::pair<std::uint32_t, std::uint32_t> replay(std::uint32_t entries, std::uint32_t groups,
                                                   std::uint32_t carried);

    // A group's members at its turn: both lists ascending, each ending in a value above every
    // position.
    struct GroupOrder {
        const std::uint32_t* unmoved; // places
        std::uint32_t unmovedCount;
        std::uint32_t firstUnmoved;  // the entry of unmoved[0]
        const std::uint64_t* landed; // position << 32 | entry
        std::uint32_t landedCount;
    };
    GroupOrder orderOf(std::uint32_t group);
    void mergeOrder(const GroupOrder& order, std::uint32_t count);
    std::uint32_t entryAt(const GroupOrder& order, std::uint32_t k) const;
    void carryFrom(std::uint32_t begin, std::uint32_t stop);

    std::uint32_t first_ = 0, last_ = 0;
    std::vector<std::uint32_t> places_;           // by entry, and room for an end value
    std::vector<std::uint32_t> groupStarts_;      // by group: its first entry; a last one ends them
    std::vector<std::uint32_t> carriedStarts_;    // by group: carried members before it; a total
    std::vector<std::uint32_t> landedEnd_;        // by group: the end of its landings so far
    std::vector<std::uint64_t> landed_;           // position << 32 | entry, by group in turn
    std::vector<std::uint64_t> sorted_, scratch_; // the landings of the group in turn, ascending
    std::vector<std::uint32_t> merged_;           // the positions of the group in turn, ascending
    std::vector<std::uint64_t> at_;               // by marked position: group << 32 | entry
    std::vector<std::uint64_t> marks_;            // positions where a carried member stands
};

} // namespace marovane

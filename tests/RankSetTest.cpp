/*
 * Puts a RankSet and a std::set through the same random insertions and removals and compares the
 * answers of both after each step. Ranges are half open, from q up to but not including end.
 */
#include "fields/median/RankSet.h"

#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <set>
#include <vector>

namespace marovane {
namespace {

// Every query against a plain ordered set, over several blocks of 4096 ranks, with members
// clustered at word and block edges.
TEST(RankSet, AnswersLikeAnOrderedSet) {
    // The sizes cover a single rank, a full 64-rank word and one rank more, a full block, and
    // three blocks with a part of a fourth.
    for (std::uint32_t universe : {1u, 64u, 65u, 4096u, 13000u}) {
        RankSet set;
        set.reset(universe);
        std::set<std::uint32_t> reference;
        std::mt19937 random(universe);
        std::uniform_int_distribution<std::uint32_t> any(0, universe - 1), edge(0, 7);
        auto pick = [&] {
            std::uint32_t r = any(random);
            // Three draws in eight move to an edge of their word: 100 becomes 64 or 127. The
            // minimum keeps the upper edge inside a last word that is only partly used.
            if (edge(random) < 3)
                r = std::min(universe - 1, (r & ~63u) + (edge(random) < 4 ? 0 : 63));
            return r;
        };
        for (int step = 0; step < 3000; ++step) {
            std::uint32_t r = pick();
            // Toggling means that insert only sees absent ranks and erase only present ones.
            if (reference.count(r)) {
                set.erase(r);
                reference.erase(r);
            } else {
                set.insert(r);
                reference.insert(r);
            }
            ASSERT_EQ(set.size(), reference.size());
            std::uint32_t q = pick();
            ASSERT_EQ(set.contains(q), reference.count(q) == 1);
            ASSERT_EQ(set.countBelow(q), static_cast<std::uint32_t>(std::distance(
                                             reference.begin(), reference.lower_bound(q))));
            auto next = reference.lower_bound(q);
            // The range holds 1 to 200 ranks, fewer at the end of the universe. With no member in
            // it, nextAtOrAfter must return end itself.
            std::uint32_t end = std::min(universe, q + 1 + pick() % 200);
            ASSERT_EQ(set.nextAtOrAfter(q, end),
                      next != reference.end() && *next < end ? *next : end);
            if (!reference.empty()) {
                // kth counts from 0, so k has to stay below the size.
                std::uint32_t k = any(random) % set.size();
                ASSERT_EQ(set.kth(k), *std::next(reference.begin(), k)) << universe << " " << k;
            }
            if (step % 100 == 0) {
                std::vector<std::uint32_t> visited,
                    expected(reference.lower_bound(q), reference.lower_bound(end));
                set.forEachIn(q, end, [&](std::uint32_t m) { visited.push_back(m); });
                ASSERT_EQ(visited, expected) << universe << " " << q << ".." << end;
            }
        }
    }
}

} // namespace
} // namespace marovane

#include "fields/median/SelectionReplay.h"
#include "fields/operations/FaultVectors.h"
#include "tests/MedianByMagnitude.h"

#include <algorithm>
#include <bit>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace marovane {
namespace {

// The median of a list as the replay finds it: the entries of magnitude above 0 ranked largest
// first (ties in list order) and handed over down to the group of the last middle position.
CompareVector ReplayedMedian(const std::vector<WindowVector>& list, SelectionReplay& replay) {
    const auto c = static_cast<std::uint32_t>(list.size());
    std::vector<double> magnitude(c);
    std::vector<std::uint32_t> ranked;
    for (std::uint32_t p = 0; p < c; ++p) {
        magnitude[p] = Magnitude(list[p].x, list[p].y);
        if (magnitude[p] > 0) ranked.push_back(p);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](std::uint32_t p, std::uint32_t q) { return magnitude[p] > magnitude[q]; });
    const std::uint32_t last = c / 2, first = c % 2 == 1 ? last : last - 1;
    std::uint32_t end = last + 1;
    while (end < ranked.size() && magnitude[ranked[end]] == magnitude[ranked[last]])
        ++end;
    auto [lower, upper] = replay.middle(first, last, end, end, [&](auto&& add) {
        for (std::uint32_t r = 0; r < end; ++r)
            add(ranked[r], r == 0 || magnitude[ranked[r]] != magnitude[ranked[r - 1]]);
    });
    const WindowVector &l = list[ranked[lower]], &u = list[ranked[upper]];
    if (first == last) return {u.x, u.y, magnitude[ranked[upper]], true};
    return {(l.x + u.x) / 2, (l.y + u.y) / 2,
            (magnitude[ranked[lower]] + magnitude[ranked[upper]]) / 2, true};
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Lists with many equal magnitudes of different components, from a few dozen entries to more
// than 2^17 (so that positions take three bytes), some with zero vectors among them; the replay
// keeps its buffers from one list to the next, as a sweep does.
TEST(SelectionReplay, GivesTheSelectionSortsMiddleOnTiedLists) {
    struct Case {
        const char* name;
        double step; // components are whole multiples of it
        int extent;  // from -extent to extent steps
        int zeroPercent;
        std::size_t size;
    };
    const Case cases[] = {
        {"whole numbers", 1, 3, 0, 61},           {"whole numbers", 1, 3, 0, 4'000},
        {"whole numbers", 1, 3, 10, 30'001},      {"whole numbers", 1, 3, 0, 140'000},
        {"sixteenths", 1.0 / 16, 40, 0, 2'001},   {"sixteenths", 1.0 / 16, 40, 5, 50'000},
        {"sixteenths", 1.0 / 16, 40, 0, 160'801}, {"two magnitudes", 1, 1, 0, 9'999},
        {"one magnitude", 0, 0, 0, 5'000},
    };
    std::mt19937 random(1717);
    SelectionReplay replay;
    for (const Case& c : cases) {
        std::uniform_int_distribution<int> steps(-c.extent, c.extent), percent(0, 99);
        std::vector<WindowVector> list(c.size);
        for (WindowVector& v : list) {
            if (c.step == 0) // (3, 4), (4, 3), (0, 5), (-5, 0): all of magnitude 5
                v = std::vector<WindowVector>{{3, 4}, {4, 3}, {0, 5}, {-5, 0}}[random() % 4];
            else if (c.extent == 1) // magnitudes 1 and sqrt 2
                v = {1.0 * steps(random), 1.0 * (random() % 2 == 0 ? 1 : -1)};
            else
                v = {c.step * steps(random), c.step * steps(random)};
            if (percent(random) < c.zeroPercent) v = {0, 0};
        }
        CompareVector want = test::MedianByMagnitude(list);
        std::size_t positive = static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(),
                          [](const WindowVector& v) { return Magnitude(v.x, v.y) > 0; }));
        if (positive <= list.size() / 2) continue; // zero vectors reach the middle
        CompareVector got = ReplayedMedian(list, replay);
        std::string what = std::string(c.name) + ", " + std::to_string(c.size) + " entries";
        EXPECT_TRUE(SameBits(got.x, want.x) && SameBits(got.y, want.y) &&
                    SameBits(got.reference, want.reference))
            << what << ": got (" << got.x << ", " << got.y << ", " << got.reference << "), want ("
            << want.x << ", " << want.y << ", " << want.reference << ")";
    }
}

} // namespace
} // namespace marovane

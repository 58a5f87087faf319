#include "fields/median/MedianSelector.h"

namespace marovane {

CompareVector MedianSelector::select(std::span<const WindowVector> list) {
    std::size_t c = list.size();
    if (c == 0) return {};
    prepare(list);
    std::size_t last = c / 2; // the last middle position, 0-based
    rankUpTo(last);
    number(c);
    std::size_t a = 0;
    for (std::size_t g = 0; g < ranked_.size() && a <= last;) {
        std::size_t end = g;
        while (end < ranked_.size() && ranked_[end].first == ranked_[g].first)
            ++end;
        order_.placeGroup(static_cast<std::uint32_t>(g), static_cast<std::uint32_t>(end), a, last);
        g = end;
    }
    return middle(list, c);
}

void MedianSelector::prepare(std::span<const WindowVector> list) {
    std::size_t c = list.size();
    magnitude_.resize(c);
    ranked_.clear();
    for (std::size_t e = 0; e < c; ++e) {
        magnitude_[e] = Magnitude(list[e].x, list[e].y);
        // Magnitude 0 (and NaN) is never strictly greater than the search's start value.
        if (magnitude_[e] > 0) ranked_.emplace_back(magnitude_[e], e);
    }
}

// Keeps, largest first, only the entries that can reach the positions up to `last`: those at
// least as large as the (last+1)-th largest magnitude, its whole tie group included.
void MedianSelector::rankUpTo(std::size_t last) {
    auto larger = [](const Ranked& p, const Ranked& q) { return p.first > q.first; };
    if (ranked_.size() > last + 1) {
        auto nth = ranked_.begin() + static_cast<std::ptrdiff_t>(last);
        std::nth_element(ranked_.begin(), nth, ranked_.end(), larger);
        double threshold = nth->first;
        ranked_.erase(std::partition(ranked_.begin(), ranked_.end(),
                                     [&](const Ranked& p) { return p.first >= threshold; }),
                      ranked_.end());
    }
    std::sort(ranked_.begin(), ranked_.end(), larger);
}

// Numbers the entries for the order: the ranked ones first, in rank order, so that each tie
// group is a run, then the others, which can still be displaced into the middle.
void MedianSelector::number(std::size_t c) {
    entry_.clear();
    isRanked_.assign(c, false);
    for (const Ranked& r : ranked_) {
        entry_.push_back(r.second);
        isRanked_[r.second] = true;
    }
    for (std::size_t e = 0; e < c; ++e)
        if (!isRanked_[e]) entry_.push_back(e);
    order_.reset(c, c);
    for (std::size_t id = 0; id < c; ++id)
        order_.put(static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(entry_[id]));
}

CompareVector MedianSelector::middle(std::span<const WindowVector> list, std::size_t c) const {
    CompareVector v;
    v.available = true;
    std::size_t upper = entry_[order_.at(c / 2)];
    if (c % 2 == 1) {
        v.x = list[upper].x;
        v.y = list[upper].y;
        v.reference = magnitude_[upper];
        return v;
    }
    std::size_t lower = entry_[order_.at(c / 2 - 1)];
    v.x = (list[lower].x + list[upper].x) / 2;
    v.y = (list[lower].y + list[upper].y) / 2;
    v.reference = (magnitude_[lower] + magnitude_[upper]) / 2;
    return v;
}

} // namespace marovane

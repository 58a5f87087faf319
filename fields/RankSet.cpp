/*
 * Answers order queries on a bitset by narrowing down: whole blocks are skipped by their counts,
 * whole words by popcount, and only the last word is searched bit by bit. This relies on the block
 * counts matching the words, so insert needs an absent rank and erase a present one, as both
 * change the counts unconditionally.
 */
#include "fields/RankSet.h"

namespace marovane {

namespace {

// The position of the set bit with k set bits below it; k < popcount(w).
unsigned SelectBit(std::uint64_t w, unsigned k) {
    // Halving search: w = 10110 in binary with k = 1 skips the low two bits, which hold one
    // member, and ends at position 2.
    unsigned position = 0;
    for (unsigned half = 32; half > 0; half >>= 1) {
        std::uint64_t low = w & ((std::uint64_t{1} << half) - 1);
        auto below = static_cast<unsigned>(std::popcount(low));
        if (k >= below) {
            k -= below;
            w >>= half;
            position += half;
        } else {
            w = low;
        }
    }
    return position;
}

} // namespace

void RankSet::reset(std::uint32_t universe) {
    // One word more than the ranks need: 4096 ranks give 65 words and 2 blocks.
    std::size_t words = (static_cast<std::size_t>(universe) + 63) / 64 + 1;
    words_.assign(words, 0);
    blocks_.assign(words / WordsPerBlock + 1, 0);
    size_ = 0;
}

std::uint32_t RankSet::countBelow(std::uint32_t r) const {
    std::uint32_t block = r >> BlockShift, count = 0;
    for (std::uint32_t b = 0; b < block; ++b)
        count += blocks_[b];
    std::uint32_t word = r >> 6;
    for (std::uint32_t w = block * WordsPerBlock; w < word; ++w)
        count += static_cast<std::uint32_t>(std::popcount(words_[w]));
    if (r & 63) count += static_cast<std::uint32_t>(std::popcount(words_[word] & LowMask(r & 63)));
    return count;
}

std::uint32_t RankSet::kth(std::uint32_t k) const {
    std::uint32_t block = 0;
    // Neither loop checks bounds; k < size() is what ends them.
    while (k >= blocks_[block])
        k -= blocks_[block++];
    std::uint32_t w = block * WordsPerBlock;
    for (;; ++w) {
        auto count = static_cast<std::uint32_t>(std::popcount(words_[w]));
        if (k < count) break;
        k -= count;
    }
    return (w << 6) + SelectBit(words_[w], k);
}

std::uint32_t RankSet::nextAtOrAfter(std::uint32_t r, std::uint32_t end) const {
    if (r >= end) return end;
    std::uint32_t w = r >> 6, lastWord = (end - 1) >> 6;
    std::uint64_t bits = words_[w] & (~std::uint64_t{0} << (r & 63));
    while (bits == 0) {
        if (w == lastWord) return end;
        bits = words_[++w];
    }
    std::uint32_t found = (w << 6) + static_cast<std::uint32_t>(std::countr_zero(bits));
    return found < end ? found : end;
}

} // namespace marovane

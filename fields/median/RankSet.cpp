/*
 * Answers counting and selection queries on a set of ranks kept as a bitmap. Member counts per
 * block and per group of blocks let countBelow and kth skip long stretches before they look at
 * single words.
 */
#include "fields/median/RankSet.h"

namespace marovane {

// The position of the set bit with k set bits below it; k < Count(w). The byte holding it is the
// first whose running count exceeds k; within that byte the bits are taken one by one.
unsigned RankSet::SelectBit(std::uint64_t w, unsigned k) {
    // For w = 0x0103 and k = 2, the running counts are 2 and 3, so byte 1 is chosen, k drops to 0
    // and the result is 8.
    std::uint64_t running = ByteCounts(w) * Bytes; // byte b: set bits in bytes 0..b
    unsigned byte = 0;
    while (((running >> (8 * byte)) & 0xff) <= k)
        ++byte;
    if (byte > 0) k -= static_cast<unsigned>((running >> (8 * (byte - 1))) & 0xff);
    auto bits = static_cast<unsigned>((w >> (8 * byte)) & 0xff);
    for (; k > 0; --k)
        bits &= bits - 1;
    return 8 * byte + static_cast<unsigned>(std::countr_zero(bits));
}

void RankSet::reset(std::uint32_t universe) {
    // Rounds up and adds a spare word: 130 ranks get 4 words.
    std::size_t words = (static_cast<std::size_t>(universe) + 63) / 64 + 1;
    words_.assign(words, 0);
    blocks_.assign(words / WordsPerBlock + 1, 0);
    supers_.assign(blocks_.size() / BlocksPerSuper + 1, 0);
    size_ = 0;
}

std::uint32_t RankSet::countBelow(std::uint32_t r) const {
    std::uint32_t count = 0, super = r >> SuperShift, block = r >> BlockShift, word = r >> 6;
    for (std::uint32_t s = 0; s < super; ++s)
        count += supers_[s];
    for (std::uint32_t b = super * BlocksPerSuper; b < block; ++b)
        count += blocks_[b];
    for (std::uint32_t w = block * WordsPerBlock; w < word; ++w)
        count += static_cast<std::uint32_t>(Count(words_[w]));
    // Counts only the bits below r, never r itself; on a word boundary nothing is left to add.
    if (r & 63) count += static_cast<std::uint32_t>(Count(words_[word] & LowMask(r & 63)));
    return count;
}

std::uint32_t RankSet::kth(std::uint32_t k) const {
    // k is zero-based and must be below the number of members, as nothing else ends these loops.
    // Each step subtracts the members it skips.
    std::uint32_t super = 0;
    while (k >= supers_[super])
        k -= supers_[super++];
    std::uint32_t block = super * BlocksPerSuper;
    while (k >= blocks_[block])
        k -= blocks_[block++];
    std::uint32_t w = block * WordsPerBlock;
    for (;; ++w) {
        auto count = static_cast<std::uint32_t>(Count(words_[w]));
        if (k < count) break;
        k -= count;
    }
    return (w << 6) + SelectBit(words_[w], k);
}

std::uint32_t RankSet::nextAtOrAfter(std::uint32_t r, std::uint32_t end) const {
    if (r >= end) return end;
    std::uint32_t w = r >> 6, lastWord = (end - 1) >> 6;
    // Clears the bits below r in the first word only; later words are taken whole.
    std::uint64_t bits = words_[w] & (~std::uint64_t{0} << (r & 63));
    while (bits == 0) {
        if (w == lastWord) return end;
        bits = words_[++w];
    }
    std::uint32_t found = (w << 6) + static_cast<std::uint32_t>(std::countr_zero(bits));
    // The last word can hold members past the limit: with end 70, a first hit at 75 gives 70.
    return found < end ? found : end;
}

} // namespace marovane

#pragma once
// A set of ranks 0..universe-1 with O(1) insert and erase and fast order statistics: a bitset
// whose blocks of 512 ranks and superblocks of 8192 ranks carry their counts.
#include <bit>
#include <cstdint>
#include <vector>

namespace marovane {

class RankSet {
  public:
    // Empties the set and sizes it for ranks below `universe`.
    void reset(std::uint32_t universe);

    void insert(std::uint32_t r) {
        words_[r >> 6] |= Bit(r);
        ++blocks_[r >> BlockShift];
        ++supers_[r >> SuperShift];
        ++size_;
    }
    void erase(std::uint32_t r) {
        words_[r >> 6] &= ~Bit(r);
        --blocks_[r >> BlockShift];
        --supers_[r >> SuperShift];
        --size_;
    }
    bool contains(std::uint32_t r) const { return (words_[r >> 6] & Bit(r)) != 0; }
    std::uint32_t size() const { return size_; }

    // The number of members below r.
    std::uint32_t countBelow(std::uint32_t r) const;
    // The member with k members below it; k < size().
    std::uint32_t kth(std::uint32_t k) const;
    // The smallest member >= r, or `end` when there is none below `end`.
    std::uint32_t nextAtOrAfter(std::uint32_t r, std::uint32_t end) const;

    // Calls visit(r) for every member lo <= r < hi, ascending.
    template <class Visit> void forEachIn(std::uint32_t lo, std::uint32_t hi, Visit visit) const {
        if (lo >= hi) return;
        std::uint32_t w = lo >> 6, lastWord = (hi - 1) >> 6;
        std::uint64_t bits = words_[w] & (~std::uint64_t{0} << (lo & 63));
        for (;;) {
            if (w == lastWord) bits &= LowMask(hi - (w << 6));
            while (bits) {
                visit((w << 6) + static_cast<std::uint32_t>(std::countr_zero(bits)));
                bits &= bits - 1;
            }
            if (w == lastWord) return;
            bits = words_[++w];
        }
    }

    // Set bits of a word, counted in its bytes and summed; without a library call where the target
    // has no popcount instruction.
    static unsigned Count(std::uint64_t w) {
        return static_cast<unsigned>(ByteCounts(w) * Bytes >> 56);
    }

  private:
    static constexpr std::uint64_t Bytes = 0x0101010101010101;
    static std::uint64_t ByteCounts(std::uint64_t w) {
        w = w - ((w >> 1) & 0x5555555555555555);
        w = (w & 0x3333333333333333) + ((w >> 2) & 0x3333333333333333);
        return (w + (w >> 4)) & 0x0f0f0f0f0f0f0f0f;
    }
    static unsigned SelectBit(std::uint64_t w, unsigned k);

    static constexpr unsigned BlockShift = 9;  // 8 words per block
    static constexpr unsigned SuperShift = 13; // 16 blocks per superblock
    static constexpr std::uint32_t WordsPerBlock = 1u << (BlockShift - 6);
    static constexpr std::uint32_t BlocksPerSuper = 1u << (SuperShift - BlockShift);
    static std::uint64_t Bit(std::uint32_t r) { return std::uint64_t{1} << (r & 63); }
    // The lowest n bits set, 1 <= n <= 64.
    static std::uint64_t LowMask(std::uint32_t n) {
        return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
    }

    std::vector<std::uint64_t> words_;
    std::vector<std::uint16_t> blocks_;
    std::vector<std::uint32_t> supers_;
    std::uint32_t size_ = 0;
};

} // namespace marovane

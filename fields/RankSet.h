#pragma once
// A set of ranks 0..universe-1 with O(1) insert and erase and fast order statistics: a bitset
// whose blocks of 4096 ranks carry their counts.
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
        ++size_;
    }
    void erase(std::uint32_t r) {
        words_[r >> 6] &= ~Bit(r);
        --blocks_[r >> BlockShift];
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

  private:
    static constexpr unsigned BlockShift = 12; // 64 words per block
    static constexpr std::uint32_t WordsPerBlock = 1u << (BlockShift - 6);
    static std::uint64_t Bit(std::uint32_t r) { return std::uint64_t{1} << (r & 63); }
    // The lowest n bits set, 1 <= n <= 64.
    static std::uint64_t LowMask(std::uint32_t n) {
        return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
    }

    std::vector<std::uint64_t> words_;
    std::vector<std::uint32_t> blocks_;
    std::uint32_t size_ = 0;
};

} // namespace marovane

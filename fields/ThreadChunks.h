#pragma once
// Work over the lines of a field shared out over threads in chunks, for the operations whose
// every point depends on the field alone, not on the order in which the points are visited.
#include <algorithm>
#include <atomic>
#include <future>
#include <system_error>
#include <thread>
#include <vector>

namespace marovane {

// The hardware threads a field operation may take.
inline unsigned AvailableThreads() {
    constexpr unsigned MaxThreads = 32;
    return std::min(std::max(1u, std::thread::hardware_concurrency()), MaxThreads);
}

// Lines 1..count in chunks of `chunk`, handed out in turn to whoever asks next.
class LineChunks {
  public:
    LineChunks(long long count, long long chunk) : count_(count), chunk_(std::max(1LL, chunk)) {}
    // The next chunk first..last; false when every line is handed out.
    bool take(long long& first, long long& last) {
        first = 1 + chunk_ * next_++;
        if (first > count_) return false;
        last = std::min(first + chunk_ - 1, count_);
        return true;
    }

  private:
    long long count_, chunk_;
    std::atomic<long long> next_{0};
};

// Calls work(chunks) on `threads` threads, this one among them; each call takes chunks until
// none is left. Fewer threads run when no more can be had.
template <class Work> void ShareOutChunks(LineChunks& chunks, unsigned threads, Work work) {
    std::vector<std::future<void>> others;
    try {
        for (unsigned k = 1; k < threads; ++k)
            others.push_back(std::async(std::launch::async, [&] { work(chunks); }));
    } catch (const std::system_error&) {
        // No further thread to be had: those running, this one included, take every chunk.
    }
    work(chunks);
    for (auto& other : others)
        other.get();
}

} // namespace marovane

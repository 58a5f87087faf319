// The sanitizer build must stop at the first report of undefined behaviour: a report that is
// printed and passed over leaves the test green.
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace marovane {
namespace {

// Volatile, so that the compiler cannot fold the overflow away.
volatile std::int64_t Large = std::numeric_limits<std::int64_t>::max() / 2 + 1;
volatile double Huge = 1e300;

[[gnu::noinline]] std::int64_t Doubled() {
    return Large * 2;
}
[[gnu::noinline]] int Truncated() {
    return static_cast<int>(Huge);
}

TEST(SanitizerBuild, StopsAtTheFirstUndefinedBehaviour) {
#ifndef MAROVANE_UBSAN
    GTEST_SKIP() << "not the sanitizer build";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Doubled();
            std::exit(0);
        },
        "signed integer overflow");
    EXPECT_DEATH(
        {
            Truncated();
            std::exit(0);
        },
        "outside the range of representable values");
#endif
}

} // namespace
} // namespace marovane

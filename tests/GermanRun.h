#pragma once
// Whether the tests run under the German locale that the build folder provides (the "de_DE."
// tests): their environment names it. Such a run must really have it, or it would test nothing.
#include <cstdlib>
#include <string_view>

namespace marovane::test {

inline bool GermanRun() {
    const char* all = std::getenv("LC_ALL");
    return std::getenv("LOCPATH") || (all && std::string_view(all).starts_with("de_DE"));
}

} // namespace marovane::test

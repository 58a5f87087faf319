#pragma once
// Trimming of the blanks around a text, as the run, the editor and the viewer read their texts.
#include <string>
#include <string_view>

namespace marovane {

// The text without leading and trailing blanks (only " " counts, as the run's texts trim).
inline std::string TrimBlanks(std::string_view text) {
    auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

} // namespace marovane

/*
 * Splits a "description|patterns" list into entries and turns one entry back into text for a name
 * filter. Both directions trim with Trimmed, which strips blanks but not tabs.
 */
#include "ui/FileFilter.h"

namespace marovane::ui {

namespace {

// Empty parts are kept: n separators give n + 1 parts, and empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (true) {
        auto cut = text.find(separator);
        parts.emplace_back(text.substr(0, cut));
        if (cut == std::string_view::npos) return parts;
        text.remove_prefix(cut + 1);
    }
}

std::string Trimmed(std::string_view text) {
    auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace

std::vector<FilterEntry> ParseFilterList(std::string_view filter) {
    std::vector<std::string> parts = Split(filter, '|');
    std::vector<FilterEntry> entries;
    for (std::size_t k = 0; k < parts.size(); k += 2) {
        FilterEntry entry{parts[k], {}};
        if (k + 1 < parts.size())
            for (const auto& pattern : Split(parts[k + 1], ';'))
                if (auto p = Trimmed(pattern); !p.empty()) entry.patterns.push_back(p);
        // "A|*.x|" splits into "A", "*.x" and "", so the third part forms an entry with nothing in
        // it. It has to go before the next line, which would turn it into a "*" entry.
        if (entry.description.empty() && entry.patterns.empty()) continue;
        if (entry.patterns.empty()) entry.patterns.push_back("*");
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string NameFilterText(const FilterEntry& entry) {
    std::string description = entry.description;
    if (!description.empty() && description.back() == ')') {
        auto open = description.rfind('(');
        // Cuts at the last "(", so "Data (old) (*.x)" keeps "Data (old)".
        if (open != std::string::npos) description = Trimmed(description.substr(0, open));
    }
    std::string patterns;
    for (const auto& p : entry.patterns)
        patterns += (patterns.empty() ? "" : " ") + p;
    return description.empty() ? patterns : description + " (" + patterns + ")";
}

} // namespace marovane::ui

#pragma once
// The classic filter list of a file dialog ("Beschreibung (*.x)|*.x|..."), split into the
// entries a file dialog offers.
#include <string>
#include <string_view>
#include <vector>

namespace marovane::ui {

struct FilterEntry {
    std::string description;           // as given, e.g. "Vektorfelder (*.krd;*.vec;*.dat)"
    std::vector<std::string> patterns; // e.g. "*.krd", "*.vec", "*.dat"
    bool operator==(const FilterEntry&) const = default;
};

// Pairs of description and pattern list; a trailing "|" and empty pairs are ignored, a
// description without patterns matches everything.
std::vector<FilterEntry> ParseFilterList(std::string_view filter);

// The entry as a name filter of the form "Beschreibung (*.a *.b)": a parenthesised pattern
// list at the end of the description is replaced by the entry's real patterns.
std::string NameFilterText(const FilterEntry& entry);

} // namespace marovane::ui

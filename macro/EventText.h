#pragma once
// The command catalogue: a five-digit command id gives the text the user sees for it.
#include <cstdint>
#include <string>

namespace marovane {

// The long text (macro list, progress window) or the short text (chooser tree) of a command
// id; "Unbekannt!!!" for any id the catalogue does not hold.
std::string EventText(std::int32_t EventId, bool LongText);

} // namespace marovane

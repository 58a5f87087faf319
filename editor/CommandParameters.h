#pragma once
// The parameter keys of the commands and their values: built from what a dialog returned
// (creating and editing write the same keys in the same order), and read back from a stored
// record as presets.
#include "editor/ParameterDialogs.h"
#include "macro/MacroEvent.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace marovane {

using ParameterValues = std::vector<std::pair<std::string, MacroValue>>;

// The prefix that a save or export command proposes for its file name; nullptr for every
// command that writes no file of its own per field (and so has no prefix and postfix).
const char* ProposedPrefix(std::int32_t id);

ParameterValues PrefixPostfixValues(const PrefixPostfixTexts& texts);
ParameterValues FaultVectorValues(const FaultVectorSettings& settings);
ParameterValues MirrorValues(const MirrorSettings& settings);
ParameterValues TrafoValues(const TrafoTexts& texts);
ParameterValues VectorValues(const VectorComponents& vector);

// Presets from a stored record. A record from a macro file may hold its values with other
// widths (32-bit check states, whole-number components) or lack a key: every value is
// converted, a missing or unreadable one reads as empty text, 0 or False.
std::string StoredText(const MacroEvent& event, std::string_view key);
double StoredNumber(const MacroEvent& event, std::string_view key);
bool StoredFlag(const MacroEvent& event, std::string_view key);
// A check-box state: 1 when the stored value is above 0, else 0.
std::int16_t StoredCheck(const MacroEvent& event, std::string_view key);

PrefixPostfixTexts StoredPrefixPostfix(const MacroEvent& event);
// The window-size entries are kept inside the lists' 200 entries.
FaultVectorSettings StoredFaultVectors(const MacroEvent& event);
MirrorSettings StoredMirror(const MacroEvent& event);
TrafoTexts StoredTrafo(const MacroEvent& event);
VectorComponents StoredVector(const MacroEvent& event);

// Each key is removed (when present) and added again with its new value.
void ReplaceValues(MacroEvent& event, const ParameterValues& values);
// Adds each key; the record must not hold it yet.
void AddValues(MacroEvent& event, const ParameterValues& values);

} // namespace marovane

#pragma once
// The "Ansicht" commands: viewer settings of the current field, set and logged by the run.
#include <cstdint>

namespace marovane {

struct Program;
class MacroEvent;

// True when `id` is a view setting (50001 to 50006, 50101 to 50105); the setting is then
// made and logged. Throws MissingMacroKey when the record lacks its value.
bool PerformViewSetting(Program& program, std::int32_t id, const MacroEvent& event);

} // namespace marovane

#pragma once
// The macro file (".mak"): the command count, then each command's id and its fields, binary,
// little-endian, texts in Windows-1252.
#include <string>

namespace marovane {

struct Program;

inline constexpr const char* MacroFileExtension = ".mak";

// Writes the macro to `path`, creating missing folders. Failures are reported in a message box;
// false then.
bool SaveMacroList(Program& program, const std::string& path);
// Reads `path` and, only when the whole file was read, replaces the macro and its lines (no line
// selected afterwards). A file that cannot be opened or is damaged is reported in a message box
// and leaves the macro as it was; false then.
bool LoadMacroList(Program& program, const std::string& path);

} // namespace marovane

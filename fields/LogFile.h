#pragma once
// The run log: every piece goes to the log view and is appended to "Log.txt" in WorkFolder.
#include <string>

namespace marovane {

struct Program;

inline constexpr const char* CrLf = "\r\n";

// Appends one piece (the caller supplies the line ends), formatted by its content. Never fails
// visibly.
void WriteLog(Program& program, const std::string& text);

} // namespace marovane

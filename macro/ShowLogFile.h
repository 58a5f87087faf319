#pragma once
// The log window's "&Speichern" and "&Drucken".
#include <string>

namespace marovane {

struct Program;

inline constexpr const char* LogRtfName = "Log.rtf";

// Writes the log view as "Log.rtf" in WorkFolder, replacing an older one, and says where; a
// failed write is reported instead and the window stays open.
void SaveLogFile(Program& program);
// The print dialog, then the selection (when the view has one) or the whole log.
void PrintLogFile(Program& program, bool viewHasSelection);

} // namespace marovane

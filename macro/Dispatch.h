#pragma once
// The one place where a command id meets its operation.
#include <string>

namespace marovane {

struct Program;

// Performs program.CurrentMacroEvent on the current field; `fileName` is the processed file's
// name as selected. An id without an operation does nothing. A record that lacks a key its
// command reads, or holds a value that cannot be converted, is logged as an error and skipped.
void PerformMacroEvent(Program& program, const std::string& fileName);

// WorkFolder + "Prefix" + the file name up to its last "." + "Postfix" + `extension`. A "\" in
// the prefix separates subfolders, as a prefix typed on any system does.
std::string ResultPath(const Program& program, const std::string& fileName,
                       const std::string& prefix, const std::string& postfix,
                       const std::string& extension);

} // namespace marovane

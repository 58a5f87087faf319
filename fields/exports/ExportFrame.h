#pragma once
// The frame all eight exports share: title, folders, an optional recomputation, the replaced
// file with its layout, "fertig". Open and write failures are reported by the writer frame, and
// a file whose writing failed is deleted.
#include "fields/system/FileIo.h"

#include <functional>
#include <string>

namespace marovane {

struct Program;

// A line of a text file: Windows-1252 bytes ended by CR LF.
void WriteTextLine(OutputFile& file, const std::string& line);

// Recomputes what the layout reads (BackgroundValue of the scalar exports); may be null.
using ExportPreparation = void (*)(Program& program);
using ExportLayout = std::function<void(OutputFile& file)>;

// Logs title & filePath & "' exportieren... ", creates the folders, runs `prepare`, replaces
// the file with `layout` and logs "fertig" when the whole file was written.
void RunExport(Program& program, const std::string& title, const std::string& filePath,
               ExportPreparation prepare, const ExportLayout& layout);

} // namespace marovane

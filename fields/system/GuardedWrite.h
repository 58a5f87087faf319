#pragma once
// The frame every file writer shares: open, write with the retry box, close, report, delete a
// failed file where the writer's kind says so.
#include "fields/Reports.h"
#include "fields/system/FileIo.h"

#include <functional>
#include <string>

namespace marovane {

struct Program;

// Opens `path`, runs `body` on the file and closes it. Failures are reported (open error, write
// error with the box for 61 and 67) and a failed file is deleted for field files and exports.
// True when the whole file was written; the caller then writes "fertig".
bool WriteFileGuarded(Program& program, WriterKind kind, const std::string& path, OpenMode mode,
                      const std::function<void(OutputFile&)>& body);

} // namespace marovane

#pragma once
// Loading a DAT, KRD or VEC file into the buffer field.
#include <string>

namespace marovane {

struct Program;

// Reads the grid size, the components and the statuses of the file into program.buffer. A path
// the buffer already holds is only logged. Any failure sets AbortFile and leaves BufferFilePath
// empty; the current field is never touched.
void LoadBufferField(Program& program, const std::string& filePath);

} // namespace marovane

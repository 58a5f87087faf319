#pragma once
#include <cstdint>
#include <string>

namespace marovane {

struct Program;

// Cuts or extends a file to `newSize` bytes; each failing step is reported in a box titled
// "Schwerer Fehler", after which the caller goes on.
void SetFileSize(Program& program, const std::string& path, std::int32_t newSize);

} // namespace marovane

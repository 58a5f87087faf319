#pragma once
#include <string>

namespace marovane {

struct Program;

inline constexpr const char* KrdTag = "Kalmorind";

// Writes the whole current field as a KRD file; logs every step.
void SaveVectorField(Program& program, const std::string& filePath);

} // namespace marovane

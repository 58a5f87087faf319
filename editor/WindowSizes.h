#pragma once
// The window sizes offered for the local mean and the median: entry i (from 0) is a window of
// 2i + 1 vectors; the command stores i.
#include <string>

namespace marovane {

constexpr int WindowSizeCount = 200;
// The entry a new fault-vector command starts with: a window of 5 vectors.
constexpr int DefaultWindowSizeEntry = 2;

// "1", "3", ..., "399".
std::string WindowSizeText(int entry);

} // namespace marovane

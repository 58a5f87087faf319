#pragma once
// The checks between "&Start" and the run: files present, no writing on a CD, enough space.

#include "fields/system/DiskSpace.h"

#include <cstdint>
#include <functional>
#include <string>

namespace marovane {

struct Program;

// What the checks ask of the drive that holds the work folder (its mount point).
struct DriveQueries {
    std::function<std::int64_t(const std::string& drive)> freeBytes = DiskFreeSpace;
    std::function<bool(const std::string& drive)> isCdRom = IsCdRomVolume;
};

// True when the run may start. Asks the user at every problem; changes neither the run state
// nor the macro.
bool CheckBeforeRun(Program& program, const DriveQueries& drive = {});

} // namespace marovane

#pragma once
#include <cstdint>
#include <string>

namespace marovane {

// Free bytes of the volume that holds `rootPath`; 0 when the query fails.
std::int64_t DiskFreeSpace(const std::string& rootPath);
// The mount point that holds a folder (the "drive" of the folder).
std::string DriveOfFolder(const std::string& folder);
// True when the volume that holds `path` is CD or DVD media (ISO 9660 or UDF).
bool IsCdRomVolume(const std::string& path);

} // namespace marovane

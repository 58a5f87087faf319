#pragma once
#include <cstdint>
#include <string>

namespace marovane {

// Free bytes of the volume that holds `rootPath`; 0 when the query fails.
std::int64_t DiskFreeSpace(const std::string& rootPath);
// The mount point that holds a folder (the "drive" of the folder).
std::string DriveOfFolder(const std::string& folder);
// True when the volume that holds `path` is read-only optical media.
bool IsCdRomVolume(const std::string& path);
// The decision from the volume's file system type (statfs's f_type): ISO 9660 is always CD or
// DVD media; UDF also formats rewritable discs and hard disks, so it counts only when mounted
// read-only.
bool IsCdRomFileSystem(std::int64_t fileSystemType, bool mountedReadOnly);

} // namespace marovane

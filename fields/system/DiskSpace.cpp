/*
 * Asks the system about the volume behind a path; a failed query gives 0, an empty text or false
 * instead of an exception.
 */
#include "fields/system/DiskSpace.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>

namespace marovane {

namespace {
constexpr std::int64_t Iso9660Magic = 0x9660;
constexpr std::int64_t UdfMagic = 0x15013346;
} // namespace

std::int64_t DiskFreeSpace(const std::string& rootPath) {
    struct statvfs info {};
    if (::statvfs(rootPath.c_str(), &info) != 0) return 0;
    // f_bavail counts the blocks open to ordinary users in units of f_frsize: 1000 blocks of 4096
    // bytes are 4096000 bytes. Both are widened before the product is formed.
    return static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
}

std::string DriveOfFolder(const std::string& folder) {
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    struct stat here {};
    if (path.empty() || ::stat(path.c_str(), &here) != 0) return {};
    // Walk up while the parent lies on the same device.
    while (path != "/") {
        auto cut = path.rfind('/');
        std::string parent = cut == 0 || cut == std::string::npos ? "/" : path.substr(0, cut);
        struct stat up {};
        // A different device number means that the parent belongs to another volume. With a volume
        // mounted at /mnt/data, the folder /mnt/data/run gives /mnt/data.
        if (::stat(parent.c_str(), &up) != 0 || up.st_dev != here.st_dev) break;
        path = parent;
    }
    return path;
}

bool IsCdRomFileSystem(std::int64_t fileSystemType, bool mountedReadOnly) {
    return fileSystemType == Iso9660Magic || (fileSystemType == UdfMagic && mountedReadOnly);
}

bool IsCdRomVolume(const std::string& path) {
    struct statfs info {};
    if (::statfs(path.c_str(), &info) != 0) return false;
    return IsCdRomFileSystem(info.f_type, (info.f_flags & ST_RDONLY) != 0);
}

} // namespace marovane

/*
 * Maps the read-only attribute to the owner's write permission and returns failures as values
 * instead of throwing.
 */
#include "fields/system/FileAttributes.h"

#include <filesystem>

namespace marovane {

namespace fs = std::filesystem;

std::optional<bool> IsReadOnly(const std::string& path) {
    std::error_code error;
    // Follows symbolic links, so the permissions of the target count.
    fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status)) return std::nullopt;
    return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

bool ClearReadOnly(const std::string& path) {
    std::error_code error;
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
    return !error;
}

} // namespace marovane

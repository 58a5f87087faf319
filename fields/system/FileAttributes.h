#pragma once
// The read-only attribute of a file. On this platform a file is read-only when its owner may
// not write it; clearing the attribute gives the owner write access and keeps every other
// permission.
#include <optional>
#include <string>

namespace marovane {

// Nothing when the file's attributes cannot be read.
std::optional<bool> IsReadOnly(const std::string& path);
// False when the attribute could not be cleared.
bool ClearReadOnly(const std::string& path);

} // namespace marovane

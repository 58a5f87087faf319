#pragma once
// The read-only attribute of a file: on this platform the owner's write permission.
#include <string>

namespace marovane {

// True when the file exists and its owner may not write it.
bool IsReadOnly(const std::string& path);
// Gives the owner write permission back and keeps every other permission bit.
void ClearReadOnly(const std::string& path);

} // namespace marovane

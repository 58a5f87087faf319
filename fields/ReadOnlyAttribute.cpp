#include "fields/ReadOnlyAttribute.h"

#include <sys/stat.h>

namespace marovane {

bool IsReadOnly(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    return (info.st_mode & S_IWUSR) == 0;
}

void ClearReadOnly(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return;
    // A failure shows when the collection is written and is reported there.
    (void)::chmod(path.c_str(), (info.st_mode & 07777) | S_IWUSR);
}

} // namespace marovane

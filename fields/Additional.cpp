#include "fields/Additional.h"

#include "fields/CodePage.h"
#include "fields/Paths.h"
#include "fields/RunError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace marovane {

std::string CenterText(const std::string& text) {
    int length = CharCount(text);
    if (length + 2 > 100) return text;
    int left = (100 - length) / 2;
    int right = 99 - left - length;
    return std::string(static_cast<std::size_t>(left), '-') + " " + text + " " +
           std::string(static_cast<std::size_t>(right), '-');
}

std::string Blanks(int count) {
    return count < 1 ? std::string() : std::string(static_cast<std::size_t>(count), ' ');
}

void CreateFolders(const std::string& path) {
    for (std::size_t p = path.find(PathSeparator); p != std::string::npos;
         p = path.find(PathSeparator, p + 1)) {
        if (p == 0) continue;
        ::mkdir(path.substr(0, p).c_str(), 0777); // failures show up when the file is opened
    }
}

bool FileExists(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return ErrnoToRunError(errno, path) != ErrFileNotFound;
}

} // namespace marovane

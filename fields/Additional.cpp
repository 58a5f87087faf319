#include "fields/Additional.h"

#include "fields/RunError.h"
#include "fields/system/CodePage.h"
#include "fields/system/Paths.h"

#include <cerrno>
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

// Asks the file system instead of opening the file: opening a FIFO would wait for a writer.
bool FileExists(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return true;
    return ErrnoToRunError(errno, path) != ErrFileNotFound;
}

} // namespace marovane

/*
 * Sets up failures that the operating system itself reports, such as a lowered resource limit or a
 * full device, and builds small vector fields. MakeField sizes and positions a field first;
 * SetVector and SetFieldPath then fill in single points and the path.
 */
#include "tests/ExportTestSupport.h"

#include "fields/NumberText.h"
#include "fields/system/Paths.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace marovane::test {

ScopedLimit::ScopedLimit(int resource, rlim_t soft) : resource_(resource) {
    ::getrlimit(resource_, &saved_);
    rlimit lowered = saved_;
    // Only the soft limit changes; an unprivileged process could not raise a lowered hard limit
    // again, and restore() would fail.
    lowered.rlim_cur = soft;
    ::setrlimit(resource_, &lowered);
}

void ScopedLimit::restore() {
    ::setrlimit(resource_, &saved_);
}

int LowestFreeDescriptor() {
    int fd = ::open("/dev/null", O_RDONLY);
    // open returns the lowest free number, and closing at once frees it again.
    if (fd >= 0) ::close(fd);
    return fd;
}

std::string DevFullLink(const TempDir& dir, const std::string& name) {
    if (::access("/dev/full", W_OK) != 0) return {};
    std::string link = dir.file(name);
    std::filesystem::create_symlink("/dev/full", link);
    return link;
}

std::string LocalePrinted(std::string text) {
    const char separator = LocaleDecimalSeparator();
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

void MakeField(VectorField& f, std::initializer_list<double> posX,
               std::initializer_list<double> posY) {
    SetLoadDefaults(f);
    f.ColumnCount = static_cast<int>(posX.size());
    f.RowCount = static_cast<int>(posY.size());
    f.DimArrays(f.ColumnCount, f.RowCount);
    // Positions are indexed from 1, so i and j start there.
    int i = 1;
    for (double x : posX)
        f.PosX(i++) = x;
    int j = 1;
    for (double y : posY)
        f.PosY(j++) = y;
}

void SetVector(VectorField& f, int i, int j, double u, double v, std::int32_t status) {
    f.CompX(i, j) = u;
    f.CompY(i, j) = v;
    f.VecStatus(i, j) = status;
}

void SetFieldPath(VectorField& f, const std::string& path) {
    f.FieldFilePath = path;
    f.FieldFolder = FolderOf(path);
    f.FieldFileName = FileNameOf(path);
}

} // namespace marovane::test

/*
 * Reads folders and the mount table and shapes them into lists for display. Folder reads go
 * through Entries, which uses error codes, so an unreadable folder gives no names instead of an
 * exception. File lists then filter those names by pattern, while folder lists put the ancestors
 * in front of them. ParseMountPoints works purely on the text it is given; MachineDrives feeds it
 * the real table and adds the drive of the folder.
 */
#include "ui/FileSystemLists.h"

#include "fields/system/DiskSpace.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace marovane::ui {

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Matches by recursion on the rest of both strings; the whole name must be used up. A "*" tries
// every possible length, including none and the entire rest: "*.vec" matches "a.vec" once the star
// has skipped one character.
bool Glob(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '*')
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
            if (Glob(name.substr(skip), pattern.substr(1))) return true;
    // The check for an empty name must come before name[0] is read below.
    if (pattern[0] == '*' || name.empty()) return false;
    if (pattern[0] != '?' && LowerAscii(pattern[0]) != LowerAscii(name[0])) return false;
    return Glob(name.substr(1), pattern.substr(1));
}

bool CaseInsensitiveLess(const std::string& a, const std::string& b) {
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), LowerAscii);
        return s;
    };
    std::string la = lower(a), lb = lower(b);
    // Names that differ only in case fall back to a plain comparison, so "A.dat" and "a.dat" have
    // a fixed order.
    return la != lb ? la < lb : a < b;
}

bool Hidden(const std::string& name) {
    return !name.empty() && name[0] == '.';
}

std::vector<std::string> Entries(const std::string& folder, bool folders) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(folder, error), end;
    // An error while advancing ends the loop, and the names found so far are kept.
    for (; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        std::error_code typeError;
        // Both type tests follow symbolic links, so a link to a folder counts as a folder. If a
        // test fails, as for a dangling link, the entry is neither kind and is left out.
        bool isFolder = it->is_directory(typeError);
        bool isFile = it->is_regular_file(typeError);
        if (!Hidden(name) && (folders ? isFolder : isFile)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), CaseInsensitiveLess);
    return names;
}

bool OctalDigit(char c) {
    return c >= '0' && c <= '7';
}

// /proc/mounts writes a blank, tab, newline and backslash in a path as "\ooo".
std::string DecodeMountField(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && OctalDigit(field[i + 1]) &&
            OctalDigit(field[i + 2]) && OctalDigit(field[i + 3])) {
            // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a blank. A backslash without three octal
            // digits after it is copied unchanged.
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            // Skips the three digits; the loop's own step passes the backslash.
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool PseudoFileSystem(const std::string& type) {
    static const std::set<std::string> pseudo = {
        "proc",      "sysfs",      "cgroup",    "cgroup2",    "devpts",          "devtmpfs",
        "mqueue",    "debugfs",    "tracefs",   "securityfs", "pstore",          "bpf",
        "configfs",  "fusectl",    "hugetlbfs", "autofs",     "binfmt_misc",     "efivarfs",
        "selinuxfs", "rpc_pipefs", "nsfs",      "ramfs",      "fuse.gvfsd-fuse", "fuse.portal"};
    return pseudo.count(type) > 0;
}

// The added "/" keeps the comparison to whole path components: "/dev/shm" is within "/dev",
// "/development" is not.
bool Within(const std::string& path, const std::string& tree) {
    return path == tree || path.rfind(tree + "/", 0) == 0;
}

bool SystemTree(const std::string& mountPoint) {
    if (Within(mountPoint, "/proc") || Within(mountPoint, "/sys") || Within(mountPoint, "/dev"))
        return true;
    return Within(mountPoint, "/run") && !Within(mountPoint, "/run/media");
}

// If the file cannot be opened the text is empty, and MachineDrives then lists just the folder's
// own drive.
std::string ReadProcMounts() {
    std::ifstream in("/proc/mounts");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

bool MatchesPattern(std::string_view name, std::string_view patterns) {
    while (true) {
        auto cut = patterns.find(';');
        // For the last pattern cut is npos, and substr takes the whole rest. Blanks around a
        // pattern are not trimmed here, and an empty pattern matches only an empty name.
        if (Glob(name, patterns.substr(0, cut))) return true;
        if (cut == std::string_view::npos) return false;
        patterns.remove_prefix(cut + 1);
    }
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view patterns) {
    std::vector<std::string> files = Entries(folder, false);
    std::erase_if(files, [&](const std::string& name) { return !MatchesPattern(name, patterns); });
    return files;
}

std::string NormalFolder(std::string folder) {
    // Stopping at one character keeps the root: "///" becomes "/", and "/srv//" becomes "/srv".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder.empty() ? "/" : folder;
}

std::vector<FolderEntry> FolderListEntries(const std::string& folder) {
    std::string path = NormalFolder(folder);
    std::vector<FolderEntry> entries{{"/", "/", 0, true}};
    // Expects an absolute path, as the scan starts behind the leading "/". "/srv/data" gives
    // "/srv" at depth 1 and "/srv/data" at depth 2, so its subfolders get depth 3. For "/" the
    // loop does not run and the subfolders get depth 1.
    for (std::size_t at = 1; at < path.size();) {
        std::size_t cut = std::min(path.find('/', at), path.size());
        entries.push_back({path.substr(0, cut), path.substr(at, cut - at),
                           static_cast<int>(entries.size()), true});
        at = cut + 1;
    }
    int depth = static_cast<int>(entries.size());
    std::string prefix = path == "/" ? "/" : path + "/";
    for (const auto& name : Entries(path, true))
        entries.push_back({prefix + name, name, depth, false});
    return entries;
}

// Only opening the folder is tested, so an empty folder counts as readable.
bool FolderReadable(const std::string& folder) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    return !error;
}

std::vector<std::string> ParseMountPoints(std::string_view procMounts) {
    // The set sorts the points and merges several mounts on the same point.
    std::set<std::string> points;
    std::istringstream lines{std::string(procMounts)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint, type;
        if (!(fields >> device >> mountPoint >> type)) continue;
        // Decoding has to follow the split into fields, since a decoded blank would cut the path
        // in two.
        mountPoint = DecodeMountField(mountPoint);
        if (PseudoFileSystem(type) || SystemTree(mountPoint)) continue;
        points.insert(mountPoint);
    }
    return {points.begin(), points.end()};
}

std::vector<std::string> MachineDrives(const std::string& folder) {
    std::vector<std::string> drives = ParseMountPoints(ReadProcMounts());
    std::string own = DriveOfFolder(folder);
    if (own.empty()) own = "/";
    // The folder's drive may be one that ParseMountPoints left out. It is added at the end, so the
    // list must be sorted again.
    if (std::find(drives.begin(), drives.end(), own) == drives.end()) {
        drives.push_back(own);
        std::sort(drives.begin(), drives.end());
    }
    return drives;
}

} // namespace marovane::ui

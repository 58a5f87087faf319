#pragma once
// What the main window's drive, folder and file lists show, read from the file system.
#include <string>
#include <string_view>
#include <vector>

namespace marovane::ui {

// The pattern of the main window's file list.
inline constexpr const char* FieldFilePattern = "*.krd;*.vec;*.dat";

// True when the name matches one of the ";"-separated wildcard patterns ("*" and "?"), ignoring
// the case of ASCII letters, as the file list did on its original platform.
bool MatchesPattern(std::string_view name, std::string_view patterns);

// The files of a folder that match, in the order the file list shows them (alphabetical without
// regard to case); hidden files are left out. Empty when the folder cannot be read.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view patterns);

// One line of the folder list: the folders on the way from "/" to the current folder, then the
// current folder's subfolders one level deeper.
struct FolderEntry {
    std::string path;
    std::string name;
    int depth = 0;
    bool onPath = false; // "/" or an ancestor of the current folder, or the folder itself
    bool operator==(const FolderEntry&) const = default;
};
std::vector<FolderEntry> FolderListEntries(const std::string& folder);

// The folder without trailing separators ("/" stays "/").
std::string NormalFolder(std::string folder);
// True when the folder's entries can be read.
bool FolderReadable(const std::string& folder);

// The mount points in the text of /proc/mounts that can hold the user's files: pseudo file
// systems and the system's own trees (/proc, /sys, /dev, /run except /run/media) are left out.
// Sorted, without duplicates; escapes such as "\040" decoded.
std::vector<std::string> ParseMountPoints(std::string_view procMounts);
// The machine's drives: the mount points of /proc/mounts plus the drive of `folder`.
std::vector<std::string> MachineDrives(const std::string& folder);

} // namespace marovane::ui

#pragma once
// Splitting and joining paths at the native folder separator.
#include <string>
#include <string_view>

namespace marovane {

constexpr char PathSeparator = '/';

// The text before the last separator (without it), empty when there is none.
std::string FolderOf(std::string_view path);
// The text after the last separator, the whole path when there is none.
std::string FileNameOf(std::string_view path);
// The name up to its last "." (the whole name when it holds none).
std::string StripExtension(std::string_view fileName);
// Replaces everything from the last "." of the file name (not of a folder) by `extension`
// (".mak"), or appends it when the file name holds no ".".
std::string ForceExtension(std::string_view path, std::string_view extension);
// ASCII upper case, as the extension tests compare.
std::string UpperAscii(std::string_view text);

} // namespace marovane

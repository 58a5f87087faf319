/*
 * Cuts paths purely as text, at the last separator or dot, without looking at the disk.
 */
#include "fields/system/Paths.h"

#include <cctype>

namespace marovane {

// "/data/a.krd" gives "/data"; "/a.krd" gives an empty text, just as a bare name does.
std::string FolderOf(std::string_view path) {
    auto cut = path.rfind(PathSeparator);
    return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut));
}

std::string FileNameOf(std::string_view path) {
    auto cut = path.rfind(PathSeparator);
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

// Expects a name without folders: "a.b.krd" becomes "a.b", and ".krd" becomes empty.
std::string StripExtension(std::string_view fileName) {
    auto dot = fileName.rfind('.');
    return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

std::string ForceExtension(std::string_view path, std::string_view extension) {
    auto nameStart = path.rfind(PathSeparator);
    nameStart = nameStart == std::string_view::npos ? 0 : nameStart + 1;
    auto dot = path.rfind('.');
    // In "run.1/field" the dot is at 3 and the name starts at 6, so the extension is appended.
    if (dot == std::string_view::npos || dot < nameStart)
        return std::string(path) + std::string(extension);
    return std::string(path.substr(0, dot)) + std::string(extension);
}

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace marovane

#pragma once
// Small shared text and file helpers.
#include <string>

namespace marovane {

// The text centred in a line of dashes, 101 characters; a text of 99 characters or more as is.
std::string CenterText(const std::string& text);
// `count` blanks; empty below 1.
std::string Blanks(int count);
// Creates every folder on the way to the file that `path` names, ignoring every failure.
void CreateFolders(const std::string& path);
// False only when opening the path for reading fails with "file not found" (53).
bool FileExists(const std::string& path);

} // namespace marovane

/*
 * Provides temporary folders, whole-file reading and writing, and checked paths to the measured
 * fields.
 */
#include "tests/TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace marovane::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "marovane-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer, and
    // pattern holds the real path afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Gives the owner access again in case a test took it away, as the folder could not be emptied
    // otherwise. The error code overloads keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

// A file that cannot be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

namespace {

std::string Existing(const std::string& path) {
    if (!std::filesystem::exists(path)) throw std::runtime_error("missing test fixture: " + path);
    return path;
}

} // namespace

std::string RealDataFolder() {
    return Existing(MAROVANE_REAL_DATA);
}

// The folder is checked first, so if it is missing the message names it and not the single file.
std::string RealField(const std::string& relative) {
    return Existing(RealDataFolder() + "/" + relative);
}

} // namespace marovane::test

// The direction of the includes: the core knows no Qt, and windows depend on the seam, never the
// other way round, with no circle among them.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace marovane {
namespace {

namespace fs = std::filesystem;

// Every include of the sources directly in `folder` (or below it), as written between the quotes
// or angle brackets, with the file that has it.
std::vector<std::pair<std::string, std::string>> IncludesIn(const std::string& folder, bool below) {
    std::vector<std::pair<std::string, std::string>> found;
    const fs::path root = fs::path(MAROVANE_SOURCE_DIR) / folder;
    auto scan = [&](const fs::path& file) {
        if (file.extension() != ".h" && file.extension() != ".cpp") return;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("#include ", 0) == 0 && line.size() > 11)
                found.emplace_back(file.lexically_relative(MAROVANE_SOURCE_DIR).string(),
                                   line.substr(10, line.find_first_of("\">", 10) - 10));
    };
    if (below)
        for (const auto& entry : fs::recursive_directory_iterator(root))
            scan(entry.path());
    else
        for (const auto& entry : fs::directory_iterator(root))
            scan(entry.path());
    return found;
}

TEST(Layout, IncludesRunFromTheWindowsToTheSeamAndTheCore) {
    struct Rule {
        const char* folder;
        bool below;                         // the folder's subfolders too
        std::vector<std::string> forbidden; // include prefixes
    };
    const std::vector<std::string> qt = {"Q", "ui/qt/", "macro/qt/", "editor/qt/",
                                         "statistics/qt/"};
    const Rule rules[] = {
        {"fields", true, qt},
        {"macro", false, qt},
        {"editor", false, qt},
        {"statistics", false, qt},
        {"ui", false, qt},
        {"ui/qt", false, {"macro/qt/", "editor/qt/", "statistics/qt/", "app/"}},
        {"editor/qt", false, {"macro/qt/", "statistics/qt/", "app/"}},
        {"statistics/qt", false, {"macro/qt/", "editor/qt/", "app/"}},
        {"macro/qt", false, {"app/"}},
    };
    ASSERT_TRUE(fs::is_directory(fs::path(MAROVANE_SOURCE_DIR) / "fields")) << MAROVANE_SOURCE_DIR;
    for (const Rule& rule : rules)
        for (const auto& [file, include] : IncludesIn(rule.folder, rule.below))
            for (const std::string& prefix : rule.forbidden)
                EXPECT_NE(include.rfind(prefix, 0), 0u) << file << " includes " << include;
}

} // namespace
} // namespace marovane

/*
 * Splits classic filter strings, in which descriptions and patterns alternate between bars, and
 * turns each pair into one name filter text. ParseFilterList yields the entries and NameFilterText
 * formats a single entry.
 */
#include "ui/FileFilter.h"

#include <gtest/gtest.h>

namespace marovane::ui {
namespace {

TEST(FileFilter, ClassicListsBecomeNameFilters) {
    struct Case {
        const char* filter;
        std::vector<std::string> nameFilters;
    } cases[] = {
        {"Marovane-Makro (*.mak)|*.mak", {"Marovane-Makro (*.mak)"}},
        {"Statistik-Kollektion (*.col)|*.col|", {"Statistik-Kollektion (*.col)"}},
        {"Alle Dateien (*.*)|*.*|Vektorfelder (*.krd;*.vec;*.dat)|*.krd;*.vec;*.dat",
         {"Alle Dateien (*.*)", "Vektorfelder (*.krd *.vec *.dat)"}},
        {"Textdatei|*.txt", {"Textdatei (*.txt)"}},
        {"Ohne Muster", {"Ohne Muster (*)"}},
        {"", {}},
    };
    // A pattern list already in the description is not doubled: "Textdatei" with *.txt gains
    // "(*.txt)", while "Marovane-Makro (*.mak)" stays as it is.
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (const auto& entry : ParseFilterList(c.filter))
            names.push_back(NameFilterText(entry));
        EXPECT_EQ(names, c.nameFilters) << c.filter;
    }
}

TEST(FileFilter, PatternsAreSplitAtSemicolons) {
    auto entries = ParseFilterList("Vektorfelder (*.krd;*.vec;*.dat)|*.krd; *.vec;*.dat|");
    // The closing bar adds no second entry, and the blank before *.vec is trimmed.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].description, "Vektorfelder (*.krd;*.vec;*.dat)");
    EXPECT_EQ(entries[0].patterns, (std::vector<std::string>{"*.krd", "*.vec", "*.dat"}));
}

} // namespace
} // namespace marovane::ui

/*
 * Runs the menu's save and open commands against a scripted user interface: a test queues the path
 * the user picks in ui.fileAnswers, and the dialogs that were asked for can be read afterwards in
 * ui.fileDialogs. The picked path gets the extension .mak before the file is written or read.
 */
#include "macro/MacroFileMenu.h"

#include "macro/EventText.h"
#include "macro/MacroFile.h"
#include "tests/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace marovane {
namespace {

struct MacroFileMenuTest : ::testing::Test, test::Fixture {
    void command(double id) {
        auto event = std::make_shared<MacroEvent>();
        event->add(EventIdKey, id);
        program.macro.append(event);
    }
};

TEST_F(MacroFileMenuTest, SaveDialogIsPresetAndTheExtensionForced) {
    // The folder's name has a dot of its own, but the extension belongs to the file name alone, so
    // no Daten.mak may appear beside the folder.
    std::filesystem::create_directory(dir.file("Daten.2005"));
    struct Case {
        std::string chosen, written;
    } cases[] = {
        {dir.file("Daten.2005/versuch"), dir.file("Daten.2005/versuch.mak")},
        {dir.file("alt.txt"), dir.file("alt.mak")},
        {dir.file("neu.mak"), dir.file("neu.mak")},
    };
    for (const auto& c : cases) {
        ui.fileAnswers.push_back(c.chosen);
        SaveMacroListFromMenu(program, dir.path());
        // The macro is empty here, so its file is nothing but the count 0 in four bytes.
        EXPECT_EQ(test::ReadBytes(c.written), std::string(4, '\0')) << c.chosen;
    }
    ASSERT_EQ(ui.fileDialogs.size(), 3u);
    const auto& request = ui.fileDialogs[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.filter, "Marovane-Makro (*.mak)|*.mak");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.initialDir, dir.path());
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(request.flags, unsigned{ui::OverwritePrompt | ui::HideReadOnly});
    EXPECT_FALSE(std::filesystem::exists(dir.file("Daten.mak")));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(MacroFileMenuTest, OpenLoadsTheForcedPathAndRefillsTheList) {
    command(20001);
    command(40101);
    ASSERT_TRUE(SaveMacroList(program, dir.file("zwei.mak")));
    program.macro.replaceAll({});
    // zwei.txt doesn't exist; loading works because the name becomes zwei.mak, and the list was
    // emptied before, so its lines must come from the file.
    ui.fileAnswers.push_back(dir.file("zwei.txt"));
    OpenMacroListFromMenu(program, dir.path());
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_FALSE(ui.fileDialogs[0].save);
    EXPECT_EQ(ui.fileDialogs[0].flags,
              unsigned{ui::FileMustExist | ui::PathMustExist | ui::HideReadOnly});
    EXPECT_EQ(ui.fileDialogs[0].filter, "Marovane-Makro (*.mak)|*.mak");
    EXPECT_EQ(ui.fileDialogs[0].initialDir, dir.path());
    EXPECT_EQ(program.macro.lines().lines(),
              (std::vector<std::string>{EventText(20001, true), EventText(40101, true)}));
    EXPECT_EQ(program.macro.lines().selectedLine(), -1);
}

TEST_F(MacroFileMenuTest, CancelEndsSilentlyAndChangesNothing) {
    command(40101);
    // No answer is queued, which the dialogs take as Cancel.
    SaveMacroListFromMenu(program, dir.path());
    OpenMacroListFromMenu(program, dir.path());
    EXPECT_EQ(ui.fileDialogs.size(), 2u);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(program.macro.count(), 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

} // namespace
} // namespace marovane

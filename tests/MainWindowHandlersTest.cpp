/*
 * Checks the main window's help, box and drive-change handlers without a real window. Handlers
 * that talk to the user get a ScriptedUi, which records their boxes and help calls and hands out
 * the answers queued in boxAnswers, so a test runs the handler first and reads the recording
 * afterwards. In the folder tests a temporary directory plays the part of a drive.
 */
#include "macro/MainWindowHandlers.h"

#include "tests/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace marovane {
namespace {

// The whole command line must match, including case: a leading blank or small letters already lead
// to the file beside the program. The folder may end in a slash without doubling it, so "/" gives
// "/Kalmorind.hlp".
TEST(HelpFileAtStart, OnlyTheExactIdeStartLineKeepsTheBuiltPath) {
    struct Case {
        const char* commandLine;
        const char* folder;
        std::string expected;
    } cases[] = {
        {"::IDESTART", "/opt/marovane", BuiltHelpFile()},
        {"::idestart", "/opt/marovane", "/opt/marovane/Kalmorind.hlp"},
        {" ::IDESTART", "/opt/marovane", "/opt/marovane/Kalmorind.hlp"},
        {"", "/opt/marovane/", "/opt/marovane/Kalmorind.hlp"},
        {"datei.krd", "/", "/Kalmorind.hlp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpFileAtStart(c.commandLine, c.folder), c.expected) << c.commandLine;
}

TEST(MainWindowHelp, ContentsOpensContextTwoAndIndexTheKeywordSearch) {
    ui::ScriptedUi ui;
    ShowHelpContents(ui, "/opt/Kalmorind.hlp");
    ShowHelpIndex(ui, "/opt/Kalmorind.hlp");
    // ASSERT, because the lines below index both entries.
    ASSERT_EQ(ui.helpCalls.size(), 2u);
    EXPECT_EQ(ui.helpCalls[0].file, "/opt/Kalmorind.hlp");
    EXPECT_EQ(ui.helpCalls[0].command, ui::HelpCommand::Context);
    EXPECT_EQ(ui.helpCalls[0].context, 2);
    EXPECT_EQ(ui.helpCalls[1].command, ui::HelpCommand::Index);
}

TEST(MainWindowBoxes, AboutAndTheCloseQuestion) {
    ui::ScriptedUi ui;
    ShowAbout(ui);
    // Answers are used up in the order queued: No gives false, then Yes gives true. With the About
    // box that makes three recorded boxes.
    ui.boxAnswers = {ui::Answer::No, ui::Answer::Yes};
    EXPECT_FALSE(ConfirmEndDuringStatistics(ui));
    EXPECT_TRUE(ConfirmEndDuringStatistics(ui));
    ASSERT_EQ(ui.boxes.size(), 3u);
    EXPECT_EQ(ui.boxes[0].text, "Marovane V1.0");
    EXPECT_EQ(ui.boxes[0].title, "Über das Programm");
    EXPECT_EQ(ui.boxes[0].icon, ui::Icon::Information);
    EXPECT_EQ(ui.boxes[0].buttons, ui::Buttons::Ok);
    const auto& question = ui.boxes[1];
    EXPECT_EQ(question.text, "Wollen Sie den aktuellen Vorgang wirklich abbrechen und beenden?");
    EXPECT_EQ(question.title, "Marovane - Beenden");
    EXPECT_EQ(question.icon, ui::Icon::Question);
    EXPECT_EQ(question.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(ui::DefaultAnswer(question), ui::Answer::No);
}

TEST(FolderAfterDriveChange, UnreadableDriveIsNotReadyAndKeepsTheLists) {
    test::TempDir dir;
    ui::ScriptedUi ui;
    // "fehlt" is never created, so it acts as a drive that cannot be read.
    EXPECT_EQ(FolderAfterDriveChange(ui, dir.file("fehlt"), ""), std::nullopt);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Laufwerk nicht bereit!");
    EXPECT_EQ(ui.boxes[0].title, "Fehler");
    EXPECT_EQ(ui.boxes[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(ui.boxes[0].buttons, ui::Buttons::Ok);
}

TEST(FolderAfterDriveChange, ReturnsToTheFolderLastShownOnTheDrive) {
    test::TempDir dir;
    ui::ScriptedUi ui;
    std::filesystem::create_directory(dir.file("unter"));
    EXPECT_EQ(FolderAfterDriveChange(ui, dir.path(), dir.file("unter")), dir.file("unter"));
    EXPECT_EQ(FolderAfterDriveChange(ui, dir.path(), ""), dir.path());
    // A remembered folder that no longer exists falls back to the drive's own folder, without a
    // message.
    EXPECT_EQ(FolderAfterDriveChange(ui, dir.path(), dir.file("weg")), dir.path());
    EXPECT_TRUE(ui.boxes.empty());
}

} // namespace
} // namespace marovane

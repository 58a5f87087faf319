/*
 * Checks how the log is saved as Log.rtf in the work folder, once with success and once into a
 * folder that does not exist. Both tests fill the log through WriteLog, save it, and then read the
 * message boxes the fixture has collected.
 */
#include "macro/ShowLogFile.h"

#include "fields/LogFile.h"
#include "tests/TestSupport.h"
#include "ui/RtfWriter.h"

#include <gtest/gtest.h>

namespace marovane {
namespace {

TEST(SaveLogFile, WritesTheViewAsRtfAndSaysWhereEachTime) {
    test::Fixture fx;
    WriteLog(fx.program, "Titel... ");
    WriteLog(fx.program, "fertig\r\n");
    SaveLogFile(fx.program);
    WriteLog(fx.program, "    mehr\r\n");
    SaveLogFile(fx.program); // the second save replaces the first
    std::string path = fx.dir.file("Log.rtf");
    EXPECT_EQ(test::ReadBytes(path), ui::RtfDocument(fx.program.log.pieces()));
    ASSERT_EQ(fx.ui.boxes.size(), 2u);
    // Both saves must report with the same text, so a repeated save is not silent.
    for (const auto& box : fx.ui.boxes) {
        EXPECT_EQ(box.text, "Datei gespeichert unter '" + path + "'");
        EXPECT_EQ(box.title, "Log-Datei speichern");
        EXPECT_EQ(box.icon, ui::Icon::Information);
        EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    }
}

TEST(SaveLogFile, AFailedWriteIsReportedNotClaimedAsSaved) {
    test::Fixture fx;
    WriteLog(fx.program, "Titel... ");
    // Nothing creates this folder, so the file cannot be opened for writing.
    fx.program.run.WorkFolder = fx.dir.file("fehlt") + "/";
    SaveLogFile(fx.program);
    ASSERT_EQ(fx.ui.boxes.size(), 1u);
    // rfind with start position 0 can only match at the beginning, which makes this a prefix test.
    EXPECT_EQ(fx.ui.boxes[0].text.rfind("Die Datei '" + fx.dir.file("fehlt/Log.rtf") +
                                            "' kann nicht gespeichert werden:\n",
                                        0),
              0u);
    EXPECT_NE(fx.ui.boxes[0].text.find("   (Fehler-Nr. 76)"), std::string::npos);
    EXPECT_EQ(fx.ui.boxes[0].title, "Log-Datei speichern");
    EXPECT_EQ(fx.ui.boxes[0].icon, ui::Icon::Exclamation);
    // The failed save must leave the log itself as it was.
    EXPECT_EQ(fx.program.log.plainText(), "Titel... ");
}

} // namespace
} // namespace marovane

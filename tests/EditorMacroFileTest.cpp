// A macro composed with the editor is saved, loaded back into the same records and run.
#include "EditorFixture.h"
#include "editor/CreateCommand.h"
#include "editor/EditCommand.h"
#include "fields/system/CodePage.h"
#include "macro/MacroFile.h"
#include "tests/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace marovane::test {
namespace {

// Answers for a dialog are queued before the click that asks for them, because the scripted
// dialogs hand them over while cmdNewMacroEvent_Click runs. 40101 needs just the chooser; 30002
// also takes the queued mirror settings.
void Compose(EditorFixture& f) {
    const std::string folder = f.dir.path();
    auto create = [&](std::int32_t id) {
        f.dialogs.chooserAnswers.push_back("K" + std::to_string(id));
        cmdNewMacroEvent_Click(f.editor, folder);
    };
    create(40101);
    f.dialogs.mirrorAnswers.push_back(MirrorSettings{1, 0});
    create(30002);
    f.ui.boxAnswers.push_back(ui::Answer::Yes);
    create(50003);
    f.ui.inputAnswers.push_back("Ölfilm ");
    create(10002);
    f.dialogs.trafoAnswers.push_back(TrafoTexts{"2", "1", ".5", "0", "3", "3"});
    create(30003);
    f.dialogs.vectorAnswers.push_back(VectorComponents{1, -2});
    create(40202);
    f.ui.inputAnswers.push_back("2.5");
    create(50006);
    f.dialogs.prefixPostfixAnswers.push_back(PrefixPostfixTexts{"Editor_", "_e"});
    create(10001);
    // An edit on the way: the trafo's offsets change.
    f.select(4);
    f.dialogs.trafoAnswers.push_back(TrafoTexts{"2", "1", ".25", "-1", "3", "3"});
    cmdEditMacroEvent_Click(f.editor);
}

TEST(EditorMacroFile, ComposedMacroLoadsIntoTheSameRecordsAndRuns) {
    EditorFixture f;
    Compose(f);
    ASSERT_EQ(f.ids(),
              (std::vector<std::int32_t>{40101, 30002, 50003, 10002, 30003, 40202, 50006, 10001}));
    const std::string macro = f.dir.file("editor.mak");
    ASSERT_TRUE(SaveMacroList(f.program, macro));

    // A second program receives the file, so nothing left over from composing can stand in for a
    // value the file lacks.
    Fixture loaded;
    ASSERT_TRUE(LoadMacroList(loaded.program, macro));
    ASSERT_EQ(loaded.program.macro.count(), f.program.macro.count());
    for (int p = 1; p <= f.program.macro.count(); ++p) {
        const MacroEvent& made = f.record(p);
        const MacroEvent& read = *loaded.program.macro.at(p);
        for (const auto& [key, value] : made.entries()) {
            const MacroValue* back = read.find(key);
            ASSERT_NE(back, nullptr) << EventIdOf(made) << " " << key;
            EXPECT_EQ(ToText(*back), ToText(value)) << EventIdOf(made) << " " << key;
        }
        // Records count from 1 and display lines from 0, hence p - 1.
        EXPECT_EQ(loaded.program.macro.lines().line(p - 1), f.program.macro.lines().line(p - 1));
    }

    const std::string field = "day2a005000.krd";
    // The field is copied into the temporary folder because the run works there and leaves its
    // result and log there; prefix Editor_ and postfix _e turn day2a005000.krd into
    // Editor_day2a005000_e.krd.
    WriteBytes(f.dir.file(field), ReadBytes(RealField("krd/cavity/" + field)));
    std::ostringstream err;
    EXPECT_EQ(headless::RunHeadless({"run", macro, f.dir.path(), field}, err), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(std::filesystem::exists(f.dir.file("Editor_day2a005000_e.krd")));
    // The log's bytes are converted from code page 1252 so that the umlaut matches the UTF-8
    // literal.
    const std::string log = Cp1252ToUtf8(ReadBytes(f.dir.file("Log.txt")));
    EXPECT_NE(log.find("Makro-Ausführung erfolgreich beendet"), std::string::npos) << log;
}

} // namespace
} // namespace marovane::test

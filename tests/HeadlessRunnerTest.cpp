#include "tests/headless/HeadlessRunner.h"

#include "fields/Additional.h"
#include "fields/CodePage.h"
#include "fields/FieldLoader.h"
#include "fields/Filters.h"
#include "fields/Interpolation.h"
#include "fields/KrdFile.h"
#include "fields/LogFile.h"
#include "fields/Paths.h"
#include "fields/Transformations.h"
#include "fields/VectorExports.h"
#include "macro/MacroFile.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>
#include <sstream>

namespace marovane {
namespace {

const char* const CavityFiles[] = {"day2a005000.krd", "day2a005001.krd"};

void CopyCavity(const std::string& folder) {
    for (const char* name : CavityFiles)
        test::WriteBytes(folder + "/" + name,
                         test::ReadBytes(test::RealField(std::string("krd/cavity/") + name)));
}

MacroEventPtr Record(std::int32_t id, std::vector<std::pair<const char*, std::string>> texts = {}) {
    auto event = std::make_shared<MacroEvent>();
    event->add(EventIdKey, static_cast<double>(id));
    for (const auto& [key, text] : texts)
        event->add(key, text);
    return event;
}

// Writes a macro file as the main window's "M&akro speichern" does.
void WriteMacro(const std::string& path, std::vector<MacroEventPtr> events) {
    test::Fixture maker;
    maker.program.macro.replaceAll(std::move(events));
    ASSERT_TRUE(SaveMacroList(maker.program, path));
}

// The log without its duration line, which depends on the clock.
std::string WithoutDuration(const std::string& log) {
    std::size_t at = log.rfind("\r\nDauer: ");
    return at == std::string::npos ? log : log.substr(0, at);
}

struct HeadlessRun {
    int code;
    std::string err;
};

HeadlessRun RunTool(const std::vector<std::string>& arguments) {
    std::ostringstream err;
    int code = headless::RunHeadless(arguments, err);
    return {code, err.str()};
}

std::string UnescapedJsonText(const std::string& line) {
    std::string out;
    std::size_t k = line.find("\"text\": \"") + 9;
    for (; line[k] != '"'; ++k) {
        if (line[k] != '\\') {
            out += line[k];
            continue;
        }
        char c = line[++k];
        out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
    }
    return out;
}

TEST(HeadlessRunner, RunsARealMacroLikeTheOperationsByHand) {
    test::TempDir runDir, refDir;
    CopyCavity(runDir.path());
    CopyCavity(refDir.path());
    std::string macro = runDir.file("auswertung.mak");
    WriteMacro(macro, {Record(40103), Record(40001), Record(10002, {{"Comment", "Ölfilm"}}),
                       Record(10001, {{"Prefix", "gefiltert\\"}, {"Postfix", "_g"}}),
                       Record(10301, {{"Prefix", "VF of "}, {"Postfix", ""}})});
    HeadlessRun run = RunTool({"run", macro, runDir.path(), CavityFiles[0], CavityFiles[1]});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");

    test::Fixture ref;
    ref.program.run.WorkFolder = refDir.path() + "/";
    for (const char* name : CavityFiles) {
        std::string folder = ref.program.run.WorkFolder, stem = StripExtension(name);
        WriteLog(ref.program, CenterText(name) + CrLf);
        LoadVectorField(ref.program, folder + name);
        GaussFilter3x3(ref.program);
        InterpolateInvalidVectors(ref.program);
        InsertComment(ref.program, "Ölfilm");
        SaveVectorField(ref.program, folder + "gefiltert/" + stem + "_g.krd");
        ExportVectorFieldMatlab(ref.program, folder + "VF of " + stem + ".csv");
        EXPECT_EQ(test::ReadBytes(runDir.file("gefiltert/" + stem + "_g.krd")),
                  test::ReadBytes(refDir.file("gefiltert/" + stem + "_g.krd")));
        EXPECT_EQ(test::ReadBytes(runDir.file("VF of " + stem + ".csv")),
                  test::ReadBytes(refDir.file("VF of " + stem + ".csv")));
    }
    WriteLog(ref.program,
             CenterText(ref.program.run.RunHadProblems ? "Makro-Ausführung FEHLERHAFT beendet"
                                                       : "Makro-Ausführung erfolgreich beendet") +
                 CrLf);
    std::string expected = test::ReadBytes(refDir.file("Log.txt"));
    for (std::size_t at; (at = expected.find(refDir.path())) != std::string::npos;)
        expected.replace(at, refDir.path().size(), runDir.path());
    std::string logged = test::ReadBytes(runDir.file("Log.txt"));
    EXPECT_EQ(WithoutDuration(logged), expected);
    std::string duration = logged.substr(WithoutDuration(logged).size());
    EXPECT_TRUE(duration.empty() || (duration.rfind("\r\nDauer: ", 0) == 0 &&
                                     duration.size() > 12 && duration.ends_with(" s\r\n")))
        << duration;
}

TEST(HeadlessRunner, WritesEveryLogPieceAsOneJsonLine) {
    test::TempDir dir;
    CopyCavity(dir.path());
    std::string macro = dir.file("m.mak");
    WriteMacro(macro, {Record(40101)});
    std::string pieces = dir.file("pieces.jsonl");
    ASSERT_EQ(RunTool({"run", macro, dir.path() + "/", CavityFiles[0], "--pieces", pieces}).code,
              0);
    std::istringstream lines(test::ReadBytes(pieces));
    std::string line, texts;
    while (std::getline(lines, line)) {
        EXPECT_EQ(line.rfind("{\"text\": \"", 0), 0u) << line;
        EXPECT_NE(line.find("\", \"bold\": "), std::string::npos) << line;
        EXPECT_NE(line.find(", \"italic\": "), std::string::npos) << line;
        EXPECT_NE(line.find(", \"size\": "), std::string::npos) << line;
        EXPECT_NE(line.find(", \"color\": ["), std::string::npos) << line;
        texts += UnescapedJsonText(line);
    }
    EXPECT_FALSE(texts.empty());
    EXPECT_EQ(Utf8ToCp1252(texts), test::ReadBytes(dir.file("Log.txt")));
}

TEST(HeadlessRunner, BoxesGoToStderrAndAreAnsweredInTurn) {
    test::TempDir dir;
    CopyCavity(dir.path());
    std::string macro = dir.file("m.mak");
    WriteMacro(macro, {Record(40101)});
    const std::string box = "MSGBOX Marovane  -  Fehler im Makro | Die Datei '" + dir.path() +
                            "/fehlt.krd' kann nicht geöffnet werden!\\nDatei nicht vorhanden, "
                            "beschädigt oder wird bereits verwendet. | AbortRetryIgnore\n";
    HeadlessRun refused = RunTool({"run", macro, dir.path(), "fehlt.krd", CavityFiles[0]});
    EXPECT_EQ(refused.code, 3); // the default button is Abort
    EXPECT_EQ(refused.err, box);
    EXPECT_FALSE(FileExists(dir.file("Log.txt")));

    HeadlessRun ignored = RunTool(
        {"run", macro, dir.path() + "/", "fehlt.krd", CavityFiles[0], "--answer", "Ignore"});
    EXPECT_EQ(ignored.code, 0);
    EXPECT_EQ(ignored.err, box);
    std::string log = test::ReadBytes(dir.file("Log.txt"));
    EXPECT_NE(log.find(Utf8ToCp1252(CenterText("Makro-Ausführung FEHLERHAFT beendet"))),
              std::string::npos);

    HeadlessRun wrong = RunTool({"run", macro, dir.path(), "fehlt.krd", "--answer", "Yes"});
    EXPECT_EQ(wrong.code, 3);
    EXPECT_EQ(wrong.err, box + "marovane-headless: the box offers no such button; its default "
                               "button answers\n");
}

TEST(HeadlessRunner, StartRefusesWithoutFilesOrCommands) {
    test::TempDir dir;
    CopyCavity(dir.path());
    std::string macro = dir.file("m.mak"), empty = dir.file("leer.mak");
    WriteMacro(macro, {Record(40101)});
    WriteMacro(empty, {});
    HeadlessRun noFiles = RunTool({"run", macro, dir.path()});
    EXPECT_EQ(noFiles.code, 3);
    EXPECT_EQ(noFiles.err, "MSGBOX Marovane | Sie müssen mindestens eine Datei auswählen! | Ok\n");
    HeadlessRun noCommands = RunTool({"run", empty, dir.path(), CavityFiles[0]});
    EXPECT_EQ(noCommands.code, 3);
    EXPECT_EQ(noCommands.err,
              "MSGBOX Marovane | Sie müssen wenigstens einen Makrobefehl wählen! | Ok\n");
}

TEST(HeadlessRunner, BadArgumentsAndUnreadableMacroGiveExitCode2) {
    test::TempDir dir;
    std::string macro = dir.file("m.mak");
    WriteMacro(macro, {Record(40101)});
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"start", macro, dir.path(), "a.krd"},
        {"run", macro},
        {"run", macro, dir.path(), "a.krd", "--answer"},
        {"run", macro, dir.path(), "a.krd", "--answer", "Vielleicht"},
        {"run", macro, dir.path(), "a.krd", "--pieces"},
    };
    for (const auto& arguments : bad) {
        HeadlessRun run = RunTool(arguments);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find("usage: marovane-headless run MACRO.mak FOLDER FILE..."),
                  std::string::npos);
    }
    HeadlessRun missing = RunTool({"run", dir.file("fehlt.mak"), dir.path(), "a.krd"});
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.err, "MSGBOX Marovane | Fehler beim Öffnen der Datei! | Ok\n"
                           "marovane-headless: cannot read the macro file " +
                               dir.file("fehlt.mak") + "\n");
}

} // namespace
} // namespace marovane

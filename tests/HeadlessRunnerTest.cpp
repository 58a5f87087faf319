/*
 * Drives the headless runner with command lines and checks the exit status, the error text, the
 * log in the work folder and the files left behind. WriteMacro saves macro files from events built
 * by Record, CopyCavity supplies two real fields, and RunTool runs the tool inside the test
 * process. RunToolInChild does the same in a forked child, because its limits on file size and
 * processor time must not reach the test itself. Logs are compared without their duration line,
 * and message boxes are recognised in the error text by their MSGBOX prefix.
 */
#include "tests/headless/HeadlessRunner.h"

#include "fields/Additional.h"
#include "fields/LogFile.h"
#include "fields/exports/VectorExports.h"
#include "fields/files/FieldLoader.h"
#include "fields/files/KrdFile.h"
#include "fields/operations/Filters.h"
#include "fields/operations/Interpolation.h"
#include "fields/operations/Transformations.h"
#include "fields/system/CodePage.h"
#include "fields/system/Paths.h"
#include "macro/MacroFile.h"
#include "tests/CollectionBuilder.h"
#include "tests/TestSupport.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace marovane {
namespace {

// Two fields, so that a test can tell whether a run went on to the second file after trouble with
// the first.
const char* const CavityFiles[] = {"day2a005000.krd", "day2a005001.krd"};

// The tool writes its log and results beside its input, so it is given copies in a temporary
// folder.
void CopyCavity(const std::string& folder) {
    for (const char* name : CavityFiles)
        test::WriteBytes(folder + "/" + name,
                         test::ReadBytes(test::RealField(std::string("krd/cavity/") + name)));
}

// Builds one macro command: the id goes under EventIdKey as a double, the named texts such as
// Prefix and Postfix follow. Commands without texts leave the list empty.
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
    // A failed ASSERT leaves only this function. The calling test is marked as failed but goes on.
    ASSERT_TRUE(SaveMacroList(maker.program, path));
}

// The log without its duration line, which depends on the clock.
std::string WithoutDuration(const std::string& log) {
    // The cut begins at the line break in front of "Dauer: ", so the line before it keeps its own
    // line end and the rest can be compared with a log that never had a duration. Searching from
    // the end takes the last such line, and a log without one is returned whole.
    std::size_t at = log.rfind("\r\nDauer: ");
    return at == std::string::npos ? log : log.substr(0, at);
}

// code is the tool's exit status, or -1 from RunToolInChild when there was none.
struct HeadlessRun {
    int code;
    std::string err;
};

// Runs in the test process, so nothing bounds it: a run that never ended would hang the test.
// RunToolInChild is there for runs that need a limit.
HeadlessRun RunTool(const std::vector<std::string>& arguments) {
    std::ostringstream err;
    int code = headless::RunHeadless(arguments, err);
    return {code, err.str()};
}

void LowerSoftLimit(int resource, rlim_t soft) {
    // The current limits are read first because setrlimit sets both values at once: the hard limit
    // has to go back as it was, and only the soft one changes.
    rlimit limit{};
    ::getrlimit(resource, &limit);
    limit.rlim_cur = soft;
    ::setrlimit(resource, &limit);
}

// Reads until read returns 0, which happens once no process holds the writing end any more. An
// error ends the loop too, with what has arrived so far.
std::string ReadToEnd(int descriptor) {
    std::string all;
    char chunk[4096];
    for (ssize_t n; (n = ::read(descriptor, chunk, sizeof chunk)) > 0;)
        all.append(chunk, static_cast<std::size_t>(n));
    return all;
}

// Runs the tool in a child process whose files may grow to `fileSizeLimit` bytes only, so that a
// write past it fails as on a full disk (SIGXFSZ ignored). The child's processor time is bounded
// and it dies with the test, so a run that never ends fails the test instead of outliving it.
HeadlessRun RunToolInChild(const std::vector<std::string>& arguments, rlim_t fileSizeLimit) {
    // ends[0] is for reading and ends[1] for writing. The parent has to close its writing end
    // before it reads, or ReadToEnd would wait for ever on a descriptor that the parent itself
    // keeps open.
    int ends[2];
    if (::pipe(ends) != 0) return {-1, "no pipe"};
    pid_t child = ::fork();
    // The child never returns into the test framework. It leaves through _exit with the tool's
    // code, so exit handlers and unwritten buffers inherited from the parent do not run a second
    // time.
    if (child == 0) {
        ::close(ends[0]);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Set before the limit, so that no write can meet it while the signal still has its
        // default action, which ends the process.
        std::signal(SIGXFSZ, SIG_IGN);
        LowerSoftLimit(RLIMIT_FSIZE, fileSizeLimit);
        // After ten seconds of processor time the kernel sends SIGXCPU, which ends the child, and
        // the parent reports the run as killed.
        LowerSoftLimit(RLIMIT_CPU, 10);
        HeadlessRun run = RunTool(arguments);
        // write may take fewer bytes than offered, so the position moves by what was taken. The
        // file size limit does not apply to a pipe. If writing fails, the parent gets a shortened
        // text and the comparison fails.
        for (std::size_t at = 0; at < run.err.size();) {
            ssize_t n = ::write(ends[1], run.err.data() + at, run.err.size() - at);
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        ::_exit(run.code);
    }
    ::close(ends[1]);
    // Read before waiting for the child: a text larger than the pipe's buffer would block the
    // child in write, and a parent already in waitpid would never empty the pipe.
    std::string err = ReadToEnd(ends[0]);
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status. Real ones lie between 0 and 255, so -1 cannot
    // be mistaken for one.
    if (!WIFEXITED(status)) return {-1, err + "[the run was killed]"};
    return {WEXITSTATUS(status), err};
}

std::size_t BoxCount(const std::string& err) {
    std::size_t count = 0;
    // 7 is the length of "MSGBOX ", so the next search starts right behind the match.
    for (std::size_t at = 0; (at = err.find("MSGBOX ", at)) != std::string::npos; at += 7)
        ++count;
    return count;
}

// The log's last line before the duration, or nothing when no log was written.
std::string FinalLogLine(const std::string& folder) {
    std::string path = folder + "/Log.txt";
    if (!std::filesystem::exists(path)) return {};
    std::string log = WithoutDuration(test::ReadBytes(path));
    // The log ends in a line break that starts at size - 2, so the search begins one byte before
    // it and finds the break in front of the last line. For "a\r\nb\r\n" it starts at 3, finds 1
    // and returns "b\r\n". A log of one line is returned whole.
    std::size_t start = log.rfind("\r\n", log.size() - 3);
    // The log is in code page 1252 while the expected texts in this source are UTF-8.
    return Cp1252ToUtf8(log.substr(start == std::string::npos ? 0 : start + 2));
}

const std::string DiskFullBox = "MSGBOX Marovane  -  Fehler beim Schreiben | Fehler: Der "
                                "Datenträger ist voll!\\nVersuchen Sie mehr Speicherplatz frei "
                                "zu machen! | RetryCancel\n";
// Follows a box whose default is Retry when no given answer is left. Taking Retry there would
// repeat the failing write without end.
const std::string CancelInsteadOfRetry =
    "marovane-headless: unattended, Cancel answers in place of the default Retry\n";
constexpr rlim_t NoLimit = RLIM_INFINITY;
constexpr rlim_t FullDisk = 16 * 1024; // Log.txt fits, a saved field does not

// Takes the value of "text" out of one line of JSON and undoes its escapes. The line must hold the
// key and a closing quote, because an unescaped quote is what ends the loop.
std::string UnescapedJsonText(const std::string& line) {
    std::string out;
    // 9 is the length of the searched key with its colon, blank and opening quote, so k starts at
    // the first character of the value.
    std::size_t k = line.find("\"text\": \"") + 9;
    for (; line[k] != '"'; ++k) {
        if (line[k] != '\\') {
            out += line[k];
            continue;
        }
        char c = line[++k];
        // An escaped quote or backslash stands for itself. Escapes with a character number are not
        // decoded here.
        out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
    }
    return out;
}

TEST(HeadlessRunner, RunsARealMacroLikeTheOperationsByHand) {
    test::TempDir runDir, refDir;
    CopyCavity(runDir.path());
    CopyCavity(refDir.path());
    std::string macro = runDir.file("auswertung.mak");
    // The five records stand in the same order as the five calls of the reference loop below, from
    // GaussFilter3x3 to ExportVectorFieldMatlab. The backslash in the prefix "gefiltert\\" leads
    // into a subfolder, so the saved field is looked for under "gefiltert/".
    WriteMacro(macro, {Record(40103), Record(40001), Record(10002, {{"Comment", "Ölfilm"}}),
                       Record(10001, {{"Prefix", "gefiltert\\"}, {"Postfix", "_g"}}),
                       Record(10301, {{"Prefix", "VF of "}, {"Postfix", ""}})});
    HeadlessRun run = RunTool({"run", macro, runDir.path(), CavityFiles[0], CavityFiles[1]});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");

    // The reference does the same work by direct calls in a folder of its own, writing the heading
    // for each file and the closing line itself, since no runner does it here.
    test::Fixture ref;
    // The folder needs its closing slash, because file names are appended to it directly.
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
    // The log quotes full paths, so the reference folder is replaced by the run's folder wherever
    // it occurs before the two logs are compared.
    std::string expected = test::ReadBytes(refDir.file("Log.txt"));
    for (std::size_t at; (at = expected.find(refDir.path())) != std::string::npos;)
        expected.replace(at, refDir.path().size(), runDir.path());
    std::string logged = test::ReadBytes(runDir.file("Log.txt"));
    EXPECT_EQ(WithoutDuration(logged), expected);
    // How long the run took depends on the clock, so only the frame of the line is checked, and a
    // log without a duration passes as well.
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
    // The folder is given with a closing slash here and without one in other tests; the tool has
    // to accept both.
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
    // Two empty texts would be equal too, so the comparison below counts only if something was
    // collected.
    EXPECT_FALSE(texts.empty());
    // Joined in order, the pieces are the log itself. Both come from the same run, so the duration
    // line need not be cut off.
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
    // The missing file is noticed before the run starts, so Abort leaves no log behind, although
    // the second file exists.
    HeadlessRun refused = RunTool({"run", macro, dir.path(), "fehlt.krd", CavityFiles[0]});
    EXPECT_EQ(refused.code, 3); // the default button is Abort
    EXPECT_EQ(refused.err, box);
    EXPECT_FALSE(FileExists(dir.file("Log.txt")));

    // Ignore lets the run start all the same. The log then ends with FEHLERHAFT, and the status is
    // that of a run with errors and no longer that of a refusal.
    HeadlessRun ignored = RunTool(
        {"run", macro, dir.path() + "/", "fehlt.krd", CavityFiles[0], "--answer", "Ignore"});
    EXPECT_EQ(ignored.code, headless::RunFailed);
    EXPECT_EQ(ignored.err, box);
    std::string log = test::ReadBytes(dir.file("Log.txt"));
    EXPECT_NE(log.find(Utf8ToCp1252(CenterText("Makro-Ausführung FEHLERHAFT beendet"))),
              std::string::npos);

    // Yes is a known answer but not one of this box's buttons. It is passed over with a note, and
    // the default Abort gives status 3 as in the first run.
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
    // A macro without events can still be saved and read, so the second run below is refused for
    // its missing commands and not for an unreadable file.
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
    // Each list breaks the command line in one way: no verb, an unknown verb, no file, an option
    // without its value, or an unknown button. The field a.krd does not exist, yet the status is 2
    // and not 3, so the arguments are judged before the files.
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
    // An unreadable macro file shares status 2, but the exact comparison leaves no room for a
    // usage text: first comes the box from loading, then the runner's own line.
    HeadlessRun missing = RunTool({"run", dir.file("fehlt.mak"), dir.path(), "a.krd"});
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.err, "MSGBOX Marovane | Fehler beim Öffnen der Datei! | Ok\n"
                           "marovane-headless: cannot read the macro file " +
                               dir.file("fehlt.mak") + "\n");
}

TEST(HeadlessRunner, AFullDiskEndsTheRunWithCancelAndExitStatus1) {
    // Without an answer the box comes once and is cancelled. A given Retry repeats the write,
    // which fails again, so the box comes twice before Cancel ends the run.
    struct Case {
        std::vector<std::string> answers;
        std::string err;
    } cases[] = {
        {{}, DiskFullBox + CancelInsteadOfRetry},
        {{"--answer", "Retry"}, DiskFullBox + DiskFullBox + CancelInsteadOfRetry},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        CopyCavity(dir.path());
        std::string macro = dir.file("m.mak");
        // With an empty prefix the result is saved beside its input, as day2a005000_neu.krd for
        // the first file.
        WriteMacro(macro, {Record(10001, {{"Prefix", ""}, {"Postfix", "_neu"}})});
        std::vector<std::string> arguments{"run", macro, dir.path(), CavityFiles[0],
                                           CavityFiles[1]};
        arguments.insert(arguments.end(), c.answers.begin(), c.answers.end());
        HeadlessRun run = RunToolInChild(arguments, FullDisk);
        EXPECT_EQ(run.code, headless::RunFailed);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(FinalLogLine(dir.path()),
                  CenterText("Makro-Ausführung frühzeitig ABGEBROCHEN nach FEHLER") + CrLf);
        // The field that could not be saved in full must not be left behind in part.
        EXPECT_FALSE(std::filesystem::exists(dir.file("day2a005000_neu.krd")));
        EXPECT_EQ(test::ReadBytes(dir.file("Log.txt")).find(CavityFiles[1]), std::string::npos)
            << "the second file was not touched";
    }
}

TEST(HeadlessRunner, ExitStatusTellsHowTheRunEnded) {
    struct Case {
        const char* what;
        MacroEventPtr command;
        std::vector<std::string> files; // and options
        rlim_t fileSizeLimit;
        int code;
        // A missing file brings up one box, whose default Abort refuses the run. With Retry given,
        // the file is looked for again, so the box comes a second time before Abort answers it.
        std::size_t boxes;
        std::string finalLine; // empty: no log was written
    } cases[] = {
        {"success",
         Record(40101),
         {CavityFiles[0]},
         NoLimit,
         headless::RunSucceeded,
         0,
         "Makro-Ausführung erfolgreich beendet"},
        {"errors",
         Record(40101),
         {"kaputt.krd", CavityFiles[0]},
         NoLimit,
         headless::RunFailed,
         0,
         "Makro-Ausführung FEHLERHAFT beendet"},
        {"stopped",
         Record(10001, {{"Prefix", ""}, {"Postfix", "_neu"}}),
         {CavityFiles[0]},
         FullDisk,
         headless::RunFailed,
         1,
         "Makro-Ausführung frühzeitig ABGEBROCHEN nach FEHLER"},
        {"bad arguments",
         Record(40101),
         {CavityFiles[0], "--answer"},
         NoLimit,
         headless::BadArguments,
         0,
         ""},
        {"refused", Record(40101), {"fehlt.krd"}, NoLimit, headless::RunRefused, 1, ""},
        {"refused after a retry",
         Record(40101),
         {"fehlt.krd", "--answer", "Retry"},
         NoLimit,
         headless::RunRefused,
         2,
         ""},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        CopyCavity(dir.path());
        // This file exists, so the checks before the start let it pass. Loading then fails on its
        // content, which shows in the log's last line and not in a box.
        test::WriteBytes(dir.file("kaputt.krd"), "kein Vektorfeld");
        std::string macro = dir.file("m.mak");
        WriteMacro(macro, {c.command});
        std::vector<std::string> arguments{"run", macro, dir.path()};
        arguments.insert(arguments.end(), c.files.begin(), c.files.end());
        // Cases with NoLimit run in a child as well, so that the code checked is the exit status
        // of a real process.
        HeadlessRun run = RunToolInChild(arguments, c.fileSizeLimit);
        EXPECT_EQ(run.code, c.code) << c.what;
        EXPECT_EQ(BoxCount(run.err), c.boxes) << c.what << ": " << run.err;
        EXPECT_EQ(FinalLogLine(dir.path()),
                  c.finalLine.empty() ? "" : CenterText(c.finalLine) + CrLf)
            << c.what;
    }
}

TEST(HeadlessRunner, PiecesThatCannotBeWrittenAreReportedWithExitStatus1) {
    // Writing to /dev/full fails as on a full disk. Where the device is missing, the test is
    // skipped and not failed.
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    test::TempDir dir;
    CopyCavity(dir.path());
    std::string macro = dir.file("m.mak"), collection = dir.file("Serie.col");
    WriteMacro(macro, {Record(40101)});
    test::CollectionBuilder entries(2, 2);
    entries.add([](int, int) { return 1.0; }, [](int, int) { return 2.0; },
                [](int, int) { return true; });
    test::WriteBytes(collection, entries.bytes());
    // Both verbs take --pieces, and apart from that file their work succeeds, so status 1 and the
    // single error line come from the pieces alone.
    const std::vector<std::string> verbs[] = {
        {"run", macro, dir.path(), CavityFiles[0], "--pieces", "/dev/full"},
        {"statistic", "average", collection, dir.file("Mittel.krd"), "--pieces", "/dev/full"},
    };
    for (const auto& arguments : verbs) {
        HeadlessRun run = RunTool(arguments);
        EXPECT_EQ(run.code, headless::RunFailed) << arguments[0];
        EXPECT_EQ(run.err, "marovane-headless: cannot write /dev/full\n") << arguments[0];
    }
}

TEST(HeadlessRunner, UnansweredBoxesTakeTheirDefaultButRetryGivesUpAndNoBoxIsKept) {
    using ui::Answer;
    using ui::Buttons;
    // defaultButton counts from 1 in the order of the buttons, so 2 of OkCancel is Cancel and 3 of
    // AbortRetryIgnore is Ignore. Where it lands on Retry, as with 2 of AbortRetryIgnore or 1 of
    // RetryCancel, the box gives up with Abort or Cancel instead, since nobody is there to change
    // anything between two tries.
    struct Case {
        Buttons buttons;
        int defaultButton;
        Answer answer;
    } cases[] = {
        {Buttons::Ok, 1, Answer::Ok},
        {Buttons::OkCancel, 2, Answer::Cancel},
        {Buttons::AbortRetryIgnore, 1, Answer::Abort},
        {Buttons::AbortRetryIgnore, 2, Answer::Abort},
        {Buttons::AbortRetryIgnore, 3, Answer::Ignore},
        {Buttons::YesNoCancel, 1, Answer::Yes},
        {Buttons::YesNo, 2, Answer::No},
        {Buttons::RetryCancel, 1, Answer::Cancel},
        {Buttons::RetryCancel, 2, Answer::Cancel},
    };
    std::ostringstream err;
    // The empty list means that no answers were given, so each box below falls back to its
    // default.
    std::unique_ptr<ui::ScriptedUi> headlessUi = headless::MakeHeadlessUi(err, {});
    for (const Case& c : cases) {
        // Marks where the text of this box has to begin. A search from here must find it at this
        // very position, which shows that it was printed before messageBox returned.
        std::size_t printed = err.str().size();
        EXPECT_EQ(headlessUi->messageBox(
                      {"Text", "Titel", ui::Icon::Question, c.buttons, c.defaultButton}),
                  c.answer)
            << static_cast<int>(c.buttons) << ' ' << c.defaultButton;
        EXPECT_EQ(err.str().find("MSGBOX Titel | Text | ", printed), printed)
            << "printed as it comes";
    }
    // Boxes are printed and not collected, so the list does not grow with their number.
    EXPECT_TRUE(headlessUi->boxes.empty());
}

TEST(HeadlessRunner, EveryUsageListsTheExitStatuses) {
    // Compared with the end of the error text only, so that what stands before it may differ from
    // verb to verb.
    const std::string statuses =
        "exit status: 0 ended successfully\n"
        "             1 ended with errors or stopped (\"FEHLERHAFT\", \"ABGEBROCHEN\"), the "
        "removal\n"
        "               declined or failed, no statistic saved, or the --pieces file not "
        "written\n"
        "             2 bad arguments or an unreadable macro file\n"
        "             3 the checks refused the run, or the collection could not be listed\n";
    // The first three verbs lack their arguments and "start" is no verb at all; all four must end
    // in the same list and status 2.
    for (const char* verb : {"run", "remove", "statistic", "start"}) {
        HeadlessRun run = RunTool({verb});
        EXPECT_EQ(run.code, headless::BadArguments) << verb;
        EXPECT_TRUE(run.err.ends_with(statuses)) << run.err;
    }
}

} // namespace
} // namespace marovane

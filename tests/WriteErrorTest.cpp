/*
 * Drives the guarded write path into real operating-system failures and checks the message box,
 * the log, the run flags and what stays on disk. Lowered process limits produce the full disk and
 * the exhausted descriptors; /dev/full and an absent folder supply the rest. A failed write
 * consults the scripted box answers, where Retry tries again and Cancel sets StopRun, while a
 * failed open goes to the log without a box. Box answers must be queued before the write that asks
 * for them, and a limit holds for the whole process until its ScopedLimit restores it.
 */
#include "fields/LogFile.h"
#include "fields/files/KrdFile.h"
#include "fields/system/FileIo.h"
#include "fields/system/GuardedWrite.h"
#include "tests/TestSupport.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace marovane {
namespace {

// Lowers a resource limit for one test and restores it afterwards.
class ScopedLimit {
  public:
    ScopedLimit(int resource, rlim_t soft) : resource_(resource) {
        ::getrlimit(resource_, &saved_);
        rlimit lowered = saved_;
        // Only the soft limit drops; the hard limit keeps its saved value, so an unprivileged
        // process may raise the soft one again in restore().
        lowered.rlim_cur = soft;
        ::setrlimit(resource_, &lowered);
    }
    ~ScopedLimit() { restore(); }
    // May run early and again from the destructor: both calls set the same saved values, so the
    // second changes nothing.
    void restore() { ::setrlimit(resource_, &saved_); }

  private:
    int resource_;
    rlimit saved_{};
};

void FillField(VectorField& f, int columns, int rows) {
    SetLoadDefaults(f);
    f.ColumnCount = columns;
    f.RowCount = rows;
    f.DimArrays(columns, rows);
}

const std::string DiskFullBox =
    "Fehler: Der Datenträger ist voll!\nVersuchen Sie mehr Speicherplatz frei zu machen!";

TEST(WriteError, DiskFullAsksRetryAndRetryCompletesTheFile) {
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which kills the process by default. With the signal
    // ignored, the write fails with an error code instead, and the program can report it.
    std::signal(SIGXFSZ, SIG_IGN);
    test::Fixture fx;
    FillField(fx.program.field, 100, 100);
    std::string path = fx.dir.file("gross.krd");
    ScopedLimit limit(RLIMIT_FSIZE, 4096);
    // The answer is a callback so that the limit is lifted while the box is being answered,
    // between the failed write and its repetition. A plain Retry would meet the same 4096-byte
    // limit again.
    fx.ui.boxAnswers.push_back([&](const ui::MessageBoxRequest&) {
        limit.restore(); // space was freed
        return ui::Answer::Retry;
    });
    SaveVectorField(fx.program, path);
    ASSERT_EQ(fx.ui.boxes.size(), 1u);
    const auto& box = fx.ui.boxes[0];
    EXPECT_EQ(box.title, "Marovane  -  Fehler beim Schreiben");
    EXPECT_EQ(box.text, DiskFullBox);
    EXPECT_EQ(box.icon, ui::Icon::Exclamation);
    EXPECT_EQ(box.buttons, ui::Buttons::RetryCancel);
    EXPECT_EQ(box.defaultButton, 1);
    EXPECT_EQ(fx.log(), "Datei speichern unter '" + path + "'... fertig\r\n");
    EXPECT_FALSE(fx.program.run.StopRun);

    // the whole field arrived: header, 100 x 100 points and the trailer
    EXPECT_EQ(std::filesystem::file_size(path), 9u + 2 + 7 * 4 + 13 * 4 + 8 * 200 + 20 * 10000 + 4 +
                                                    16 + 2 + 32 + 4 + 4 + 8 + 36 + 28 + 24 + 4 +
                                                    24 + 2 + 2 + 4 + 4 + 4);
}

// Same failure as above, but the limit stays in force and the user gives up. The half-written
// field file must then disappear, and both run flags are set.
TEST(WriteError, CancelStopsTheRunReportsAndDeletesTheFile) {
    std::signal(SIGXFSZ, SIG_IGN);
    test::Fixture fx;
    FillField(fx.program.field, 100, 100);
    std::string path = fx.dir.file("gross.krd");
    {
        ScopedLimit limit(RLIMIT_FSIZE, 4096);
        fx.ui.boxAnswers.push_back(ui::Answer::Cancel);
        SaveVectorField(fx.program, path);
    }
    EXPECT_TRUE(fx.program.run.StopRun);
    EXPECT_TRUE(fx.program.run.RunHadProblems);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(fx.log(), "Datei speichern unter '" + path + "'... !!! FEHLER !!!\r\n" +
                            "    Die Datei '" + path +
                            "' kann nicht gespeichert werden, da während des Schreibens folgender "
                            "Fehler aufgetreten ist:\r\n" +
                            "    Datenträger voll   (Fehler-Nr. 61)\r\n");
    auto pieces = fx.program.log.pieces();
    // The pieces are counted apart from the text because fx.log() joins them and would look the
    // same however the message was split.
    ASSERT_EQ(pieces.size(), 3u); // title, marker, text with detail
}

TEST(WriteError, DevFullIsDiskFullAndACollectionIsNotDeleted) {
    test::Fixture fx;
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    fx.ui.boxAnswers.push_back(ui::Answer::Retry);
    fx.ui.boxAnswers.push_back(ui::Answer::Cancel);
    bool written = WriteFileGuarded(fx.program, WriterKind::Collection, "/dev/full",
                                    OpenMode::Append, [](OutputFile& out) {
                                        out.writeChars(std::string(100, 'x'));
                                        // Flushing inside the callback forces the 100 characters
                                        // out to the device, so the error arises while the guard
                                        // is still in charge and not at some later close.
                                        out.flush();
                                    });
    EXPECT_FALSE(written);
    EXPECT_EQ(fx.ui.boxes.size(), 2u); // the box came again after the retry failed
    EXPECT_TRUE(fx.program.run.StopRun);
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
    EXPECT_NE(fx.log().find("    Datenträger voll   (Fehler-Nr. 61)\r\n"), std::string::npos);
}

TEST(WriteError, TooManyOpenFilesIsTheOpenReportWithError67) {
    test::Fixture fx;
    FillField(fx.program.field, 2, 2);
    // open() returns the lowest free descriptor, and RLIMIT_NOFILE is one above the highest number
    // allowed. Using the probe as the limit makes the next open fail: with 0 to 2 in use the probe
    // is 3, and a limit of 3 permits no new descriptor. Files already open stay usable.
    int probe = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(probe, 0);
    ::close(probe);
    std::string path = fx.dir.file("f.krd");
    {
        ScopedLimit limit(RLIMIT_NOFILE, static_cast<rlim_t>(probe));
        SaveVectorField(fx.program, path);
    }
    EXPECT_TRUE(fx.program.run.RunHadProblems);
    EXPECT_FALSE(fx.program.run.StopRun);
    EXPECT_TRUE(fx.ui.boxes.empty()); // the box is for failed writes, not for opening
    EXPECT_EQ(fx.log(), "Datei speichern unter '" + path + "'... !!! FEHLER !!!\r\n" +
                            "    Die aktuelle Datei kann nicht gespeichert werden, da beim Öffnen "
                            "folgender Fehler aufgetreten ist:\r\n" +
                            "    Zu viele Dateien   (Fehler-Nr. 67)\r\n");
}

TEST(WriteError, TooManyFilesDuringAWriteShowsItsOwnBoxText) {
    test::Fixture fx;
    RunError error(67);
    fx.ui.boxAnswers.push_back(ui::Answer::Cancel);
    // Calls the question directly, with no file involved. Cancel yields false and sets StopRun;
    // error 75 also yields false, but without asking, so the box count stays at 1.
    EXPECT_FALSE(AskRetryWrite(fx.program, error));
    ASSERT_EQ(fx.ui.boxes.size(), 1u);
    EXPECT_EQ(fx.ui.boxes[0].text, "Fehler: Es sind zu viele Dateien gleichzeitig geöffnet!\n"
                                   "Versuchen Sie einige Dateien in anderen Anwendungen zu "
                                   "schließen!");
    EXPECT_TRUE(fx.program.run.StopRun);
    EXPECT_FALSE(AskRetryWrite(fx.program, RunError(75))); // no box for other errors
    EXPECT_EQ(fx.ui.boxes.size(), 1u);
}

TEST(WriteError, ExportOpenErrorIsOnePieceAndFieldFileTwo) {
    test::Fixture fx;
    std::string path = fx.dir.path() + "/fehlt/x.txt";
    auto nothing = [](OutputFile&) {};
    EXPECT_FALSE(
        WriteFileGuarded(fx.program, WriterKind::Export, path, OpenMode::Replace, nothing));
    EXPECT_EQ(fx.program.log.pieces().size(), 1u);
    EXPECT_EQ(fx.log(), "!!! FEHLER !!!\r\n    Die aktuelle Datei kann nicht gespeichert werden, "
                        "da folgender Fehler beim Öffnen aufgetreten ist:\r\n"
                        "    Pfad nicht gefunden   (Fehler-Nr. 76)\r\n");
    EXPECT_FALSE(
        WriteFileGuarded(fx.program, WriterKind::FieldFile, path, OpenMode::Replace, nothing));
    // The log is not cleared between the two calls: one piece from the export plus two from the
    // field file make 3.
    EXPECT_EQ(fx.program.log.pieces().size(), 3u);
}

TEST(WriteError, FailedOpenLeavesAnExistingFileUntouched) {
    test::Fixture fx;
    std::string path = fx.dir.file("da.txt");
    test::WriteBytes(path, "alt");
    int probe = ::open("/dev/null", O_RDONLY);
    ::close(probe);
    {
        ScopedLimit limit(RLIMIT_NOFILE, static_cast<rlim_t>(probe));
        EXPECT_FALSE(WriteFileGuarded(fx.program, WriterKind::Export, path, OpenMode::Replace,
                                      [](OutputFile& out) { out.writeChars("neu"); }));
    }
    // The old content proves that Replace neither empties nor deletes the target before the open
    // has succeeded.
    EXPECT_EQ(test::ReadBytes(path), "alt");
}

} // namespace
} // namespace marovane

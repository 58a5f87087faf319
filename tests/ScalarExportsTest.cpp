/*
 * Runs five scalar exports, mostly on tiny fields, and compares the written bytes, the log and the
 * run flags with what is expected. Each ScalarExport record ties an export function to its log
 * title and number style, so the table tests can treat the five alike while DoneLog and Expected
 * derive the texts. ShearedRotation supplies a field whose values can be worked out by hand. The
 * ExportFrame tests turn to opening, writing and deleting the file, and force failures with
 * process limits, a folder in the way and a device that is always full.
 */
#include "fields/exports/ScalarExports.h"
#include "fields/files/FieldLoader.h"
#include "tests/ExportTestSupport.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

namespace marovane {
namespace {

using test::LocalePrinted;

using ExportFunction = void (*)(Program&, const std::string&);

struct ScalarExport {
    const char* name;
    ExportFunction run;
    // Start of the log line, up to and including the quote that opens the path.
    const char* title;
    bool printed; // printed numbers (locale separator) rather than invariant number texts
};

const ScalarExport TecPlotSwirl{"TecPlotSwirl", ExportSwirlingStrengthTecPlot,
                                "Swirling Strength für TecPlot unter '", true};
const ScalarExport TecPlotVorticity{"TecPlotVorticity", ExportVorticityTecPlot,
                                    "Vorticity für TecPlot unter '", true};
const ScalarExport MatlabSwirl{"MatlabSwirl", ExportSwirlingStrengthSquaredMatlab,
                               "(Swirling Strength)² für Matlab unter '", false};
const ScalarExport TessarilSwirl{"TessarilSwirl", ExportSwirlingStrengthSquaredTessaril,
                                 "(Swirling Strength)² für Tessaril unter '", true};
const ScalarExport TessarilVorticity{"TessarilVorticity", ExportVorticityTessaril,
                                     "Vorticity für Tessaril unter '", true};

// A successful export leaves exactly one line. A failed one shares its beginning up to
// "exportieren... " and goes on with the report instead.
std::string DoneLog(const ScalarExport& e, const std::string& path) {
    return e.title + path + "' exportieren... fertig\r\n";
}

// Expected texts are written here with a decimal point. LocalePrinted adapts them for exports that
// print in the locale; the others must match as they stand.
std::string Expected(const ScalarExport& e, const std::string& text) {
    return e.printed ? LocalePrinted(text) : text;
}

// u = -10 k y², v = k x² with k = 1/1024: every difference quotient is exact and the values
// differ from point to point, so the order of the items shows. The centre point is invalid:
// it still gets a value from its four neighbours, while the points of the cross around it
// (one column or row neighbour lost) get 0. `sense` -1 turns the rotation round.
void ShearedRotation(VectorField& f, double sense = 1) {
    test::MakeField(f, {0.5, 1, 2.5}, {0.25, 0.5, 1.5});
    const double k = 1.0 / 1024;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            // `sense` flips both components. The product of their differences, and so the squared
            // swirling strength, stays the same, while the vorticity changes its sign.
            f.CompX(i, j) = -sense * 10 * k * f.PosY(j) * f.PosY(j);
            f.CompY(i, j) = sense * k * f.PosX(i) * f.PosX(i);
            f.VecStatus(i, j) = StatusValid;
        }
    f.VecStatus(2, 2) = StatusInvalid;
}

// Points run with x rising and, within one x, y falling. At x .5, y .25 the differences are dv/dx
// = k (1 - .25) / .5 = 1.5 k and du/dy = -10 k (.25 - .0625) / .25 = -7.5 k. Their difference 9 k
// = .0087890625 is written times 1000. The centre takes its neighbours on both sides: 3 k + 17.5 k
// = 20.5 k gives 20.01953125.
const char* const TecPlotVorticityText =
    " .5  1.5  20.99609375\r\n .5  .5  0\r\n .5  .25  8.7890625\r\n"
    " 1  1.5  0\r\n 1  .5  20.01953125\r\n 1  .25  0\r\n"
    " 2.5  1.5  22.94921875\r\n 2.5  .5  0\r\n 2.5  .25  10.7421875\r\n";

TEST(ScalarExports, WriteTheLayoutsOfAThreeByThreeField) {
    // As u depends only on y and v only on x, the squared swirling strength is -du/dy * dv/dx. At
    // x .5, y .25 that is 7.5 k * 1.5 k = 11.25 k², times a million 10.7288360595703. The Matlab
    // and Tessaril matrices hold this square, with y along the top and x at the start of each
    // line; TecPlot gets the root, 3.27549020141571.
    const struct {
        const ScalarExport& e;
        const char* text;
    } cases[] = {
        {TecPlotSwirl, " .5  1.5  5.34885310063639\r\n .5  .5  0\r\n .5  .25  3.27549020141571\r\n"
                       " 1  1.5  0\r\n 1  .5  7.07586755185031\r\n 1  .25  0\r\n"
                       " 2.5  1.5  8.17050807162183\r\n 2.5  .5  0\r\n"
                       " 2.5  .25  5.00339392869121\r\n"},
        {TecPlotVorticity, TecPlotVorticityText},
        {MatlabSwirl, "0;1.5;.5;.25\r\n.5;28.6102294921875;0;10.7288360595703\r\n"
                      "1;0;50.0679016113281;0\r\n2.5;66.7572021484375;0;25.0339508056641\r\n"},
        {TessarilSwirl, "X[mm]/Y[mm]\t 1.5\t .5\t .25\r\n"
                        " .5\t 28.6102294921875\t 0\t 10.7288360595703\r\n"
                        " 1\t 0\t 50.0679016113281\t 0\r\n"
                        " 2.5\t 66.7572021484375\t 0\t 25.0339508056641\r\n"},
        {TessarilVorticity, "X[mm]/Y[mm]\t 1.5\t .5\t .25\r\n .5\t 20.99609375\t 0\t 8.7890625\r\n"
                            " 1\t 0\t 20.01953125\t 0\r\n 2.5\t 22.94921875\t 0\t 10.7421875\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e.name);
        test::Fixture fx;
        ShearedRotation(fx.program.field);
        const std::string path = fx.dir.file("out.txt");
        c.e.run(fx.program, path);
        EXPECT_EQ(test::ReadBytes(path), Expected(c.e, c.text));
        EXPECT_EQ(fx.log(), DoneLog(c.e, path));
        EXPECT_FALSE(fx.program.run.RunHadProblems);
    }
}

TEST(ScalarExports, TecPlotSwirlingStrengthKeepsTheSenseOfRotationInTheRoot) {
    test::Fixture fx;
    ShearedRotation(fx.program.field, -1);
    const std::string path = fx.dir.file("rechts.txt");
    ExportSwirlingStrengthTecPlot(fx.program, path);
    // The square has lost the sense of rotation, so the root must get its sign back from
    // elsewhere. The amounts equal those of the unturned field, and the minus takes the place of
    // the blank in front of a positive number.
    EXPECT_EQ(
        test::ReadBytes(path),
        LocalePrinted(" .5  1.5 -5.34885310063639\r\n .5  .5  0\r\n .5  .25 -3.27549020141571\r\n"
                      " 1  1.5  0\r\n 1  .5 -7.07586755185031\r\n 1  .25  0\r\n"
                      " 2.5  1.5 -8.17050807162183\r\n 2.5  .5  0\r\n"
                      " 2.5  .25 -5.00339392869121\r\n"));
}

// Without valid vectors and with a single row no difference can be formed: every point is
// written with 0, and a single row gives matrices with one coordinate and one value per line.
TEST(ScalarExports, FieldsWithoutDerivativesGiveZeroAtEveryPoint) {
    const struct {
        const ScalarExport& e;
        const char* noValidVector; // 2 x 2 field, all statuses 0
        const char* oneRow;        // 3 x 1 field, all valid
    } cases[] = {
        {TecPlotSwirl, " 1  4  0\r\n 1  3  0\r\n 2  4  0\r\n 2  3  0\r\n",
         " 1  3  0\r\n 2  3  0\r\n 4  3  0\r\n"},
        {TecPlotVorticity, " 1  4  0\r\n 1  3  0\r\n 2  4  0\r\n 2  3  0\r\n",
         " 1  3  0\r\n 2  3  0\r\n 4  3  0\r\n"},
        {MatlabSwirl, "0;4;3\r\n1;0;0\r\n2;0;0\r\n", "0;3\r\n1;0\r\n2;0\r\n4;0\r\n"},
        {TessarilSwirl, "X[mm]/Y[mm]\t 4\t 3\r\n 1\t 0\t 0\r\n 2\t 0\t 0\r\n",
         "X[mm]/Y[mm]\t 3\r\n 1\t 0\r\n 2\t 0\r\n 4\t 0\r\n"},
        {TessarilVorticity, "X[mm]/Y[mm]\t 4\t 3\r\n 1\t 0\t 0\r\n 2\t 0\t 0\r\n",
         "X[mm]/Y[mm]\t 3\r\n 1\t 0\r\n 2\t 0\r\n 4\t 0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e.name);
        test::Fixture fx;
        VectorField& f = fx.program.field;
        test::MakeField(f, {1, 2}, {3, 4});
        f.CompX(1, 1) = 5; // components of invalid points do not count
        f.CompY(2, 2) = -7;
        const std::string empty = fx.dir.file("leer.txt");
        c.e.run(fx.program, empty);
        EXPECT_EQ(test::ReadBytes(empty), Expected(c.e, c.noValidVector));

        test::MakeField(f, {1, 2, 4}, {3});
        // Along the row differences do exist, for example (4 - 1) / (2 - 1) = 3 for CompY at the
        // first point. The zeros show that a missing neighbour in y alone is enough to give no
        // value.
        for (int i = 1; i <= 3; ++i) {
            f.CompX(i, 1) = i;
            f.CompY(i, 1) = i * i;
            f.VecStatus(i, 1) = StatusValid;
        }
        const std::string row = fx.dir.file("zeile.txt");
        c.e.run(fx.program, row);
        EXPECT_EQ(test::ReadBytes(row), Expected(c.e, c.oneRow));
    }
}

TEST(ScalarExports, BackgroundValueKeepsTheExportedQuantityAndTheBackgroundChoiceStays) {
    test::Fixture fx;
    VectorField& f = fx.program.field;
    ShearedRotation(f);
    // The chosen background differs from the quantity exported first, so an export that changed
    // the choice to its own quantity would be noticed.
    f.BackgroundNone = false;
    f.BackgroundSwirl = true;
    ExportVorticityTessaril(fx.program, fx.dir.file("v.txt"));
    // Point (1, 1) is the corner at x .5, y .25. Point (2, 1) has the invalid centre as its only
    // neighbour in y, hence the 0.
    EXPECT_DOUBLE_EQ(f.BackgroundValue(1, 1), 8.7890625);
    EXPECT_DOUBLE_EQ(f.BackgroundValue(2, 1), 0);
    // The second export overwrites the values that the first one left, although the text it writes
    // holds the root.
    ExportSwirlingStrengthTecPlot(fx.program, fx.dir.file("s.txt"));
    EXPECT_DOUBLE_EQ(f.BackgroundValue(1, 1), 10.72883605957031); // the square, not the root
    EXPECT_TRUE(f.BackgroundSwirl);
    EXPECT_FALSE(f.BackgroundVorticity);
    EXPECT_FALSE(f.BackgroundNone);
}

TEST(ScalarExports, RealFieldGetsALineForEveryGridPoint) {
    test::Fixture fx;
    LoadVectorField(fx.program, test::RealField("krd/vortex/caseA.krd"));
    ASSERT_FALSE(fx.program.run.AbortFile) << fx.log();
    const VectorField& f = fx.program.field;
    const std::string path = fx.dir.file("caseA.txt");
    ExportVorticityTecPlot(fx.program, path);
    const std::string text = test::ReadBytes(path);
    std::size_t lines = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2))
        ++lines;
    // The cast comes before the multiplication, so the product is formed in std::size_t and
    // compares with `lines` without mixing signs.
    EXPECT_EQ(lines, static_cast<std::size_t>(f.ColumnCount) * f.RowCount);
    // The first line feed must directly follow the first carriage return, which rules out a bare
    // line feed before it.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
}

// The frame that all eight exports share, exercised through one of them.

TEST(ExportFrame, ReplacesAnExistingFileAndCreatesMissingFolders) {
    test::Fixture fx;
    ShearedRotation(fx.program.field);
    const std::string old = fx.dir.file("alt.txt");
    // Longer than the export, so that remains of the old content would show behind the new text if
    // the file were not emptied.
    test::WriteBytes(old, std::string(5000, 'x'));
    ExportVorticityTecPlot(fx.program, old);
    EXPECT_EQ(test::ReadBytes(old), LocalePrinted(TecPlotVorticityText));

    // Neither "neu" nor "tief" exists yet, so two levels of folders have to be created.
    const std::string deep = fx.dir.file("neu/tief/v.txt");
    ExportVorticityTecPlot(fx.program, deep);
    EXPECT_EQ(test::ReadBytes(deep), test::ReadBytes(old));
    EXPECT_EQ(fx.log(), DoneLog(TecPlotVorticity, old) + DoneLog(TecPlotVorticity, deep));
}

TEST(ExportFrame, AFailedOpenIsReportedInOnePieceAndLeavesTheOldFile) {
    const struct {
        const char* name;
        bool noFreeHandle; // else a folder stands in the way
        const char* detail;
    } cases[] = {
        {"too many files", true, "    Zu viele Dateien   (Fehler-Nr. 67)\r\n"},
        {"folder in the way", false,
         "    Fehler beim Zugriff auf Pfad/Datei   (Fehler-Nr. 75)\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Fixture fx;
        ShearedRotation(fx.program.field);
        const std::string path = fx.dir.file("alt.txt");
        if (c.noFreeHandle) {
            test::WriteBytes(path, "alter Inhalt");
            // The limit is one above the highest descriptor allowed. Set to the lowest free
            // number, it makes the next open fail while files already open stay usable. The old
            // file must be written before this, and the limit ends with the block so that
            // ReadBytes can open the file again.
            test::ScopedLimit handles(RLIMIT_NOFILE,
                                      static_cast<rlim_t>(test::LowestFreeDescriptor()));
            ExportSwirlingStrengthSquaredMatlab(fx.program, path);
        } else {
            std::filesystem::create_directory(path);
            // The file inside shows afterwards that the folder and its content were left alone.
            test::WriteBytes(path + "/drin", "alter Inhalt");
            ExportSwirlingStrengthSquaredMatlab(fx.program, path);
        }
        const std::string kept = c.noFreeHandle ? path : path + "/drin";
        EXPECT_EQ(test::ReadBytes(kept), "alter Inhalt");
        const std::string report =
            std::string("!!! FEHLER !!!\r\n") +
            "    Die aktuelle Datei kann nicht gespeichert werden, da folgender Fehler beim "
            "Öffnen aufgetreten ist:\r\n" +
            c.detail;
        EXPECT_EQ(fx.log(), std::string(MatlabSwirl.title) + path + "' exportieren... " + report);
        // The title is one piece and the whole report the other, so marker, explanation and detail
        // arrive together.
        ASSERT_EQ(fx.program.log.pieces().size(), 2u);
        EXPECT_EQ(fx.program.log.pieces()[1].text, report);
        EXPECT_TRUE(fx.program.run.RunHadProblems);
        // A failed open only marks the run: no box asks the user, and the remaining work is not
        // stopped.
        EXPECT_FALSE(fx.program.run.StopRun);
        EXPECT_TRUE(fx.ui.boxes.empty());
    }
}

const std::string DiskFullText =
    "Fehler: Der Datenträger ist voll!\nVersuchen Sie mehr Speicherplatz frei zu machen!";

// With 30 x 30 = 900 points the text grows far beyond the 2048 bytes allowed in the test below.
// Only the positions are filled in, since the amount of text matters and not the values.
void FillLargeField(VectorField& f) {
    test::MakeField(f, {}, {});
    f.ColumnCount = f.RowCount = 30;
    f.DimArrays(30, 30);
    for (int i = 1; i <= 30; ++i)
        f.PosX(i) = i * 1.5;
    for (int j = 1; j <= 30; ++j)
        f.PosY(j) = j * 0.75;
}

TEST(ExportFrame, RetryAfterSpaceWasFreedCompletesTheFile) {
    // By default this signal ends the process when a file exceeds its size limit. Ignored, it lets
    // the write fail with an error that the export can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    test::Fixture fx;
    FillLargeField(fx.program.field);
    const std::string reference = fx.dir.file("ref.txt");
    ExportVorticityTecPlot(fx.program, reference);
    ASSERT_GT(test::ReadBytes(reference).size(), 8000u);

    const std::string path = fx.dir.file("voll.txt");
    // Set only after the reference is complete, because the limit applies to every file the
    // process writes.
    test::ScopedLimit size(RLIMIT_FSIZE, 2048);
    // The answer is a function, so the limit is lifted while the box is up, between the failed
    // write and the retry.
    fx.ui.boxAnswers.push_back([&](const ui::MessageBoxRequest&) {
        size.restore(); // space was freed
        return ui::Answer::Retry;
    });
    ExportVorticityTecPlot(fx.program, path);
    ASSERT_EQ(fx.ui.boxes.size(), 1u);
    EXPECT_EQ(fx.ui.boxes[0].title, "Marovane  -  Fehler beim Schreiben");
    EXPECT_EQ(fx.ui.boxes[0].text, DiskFullText);
    EXPECT_EQ(fx.ui.boxes[0].buttons, ui::Buttons::RetryCancel);
    // Equal bytes show that the retry neither lost nor repeated the part written before the
    // failure.
    EXPECT_EQ(test::ReadBytes(path), test::ReadBytes(reference));
    EXPECT_EQ(fx.log(), DoneLog(TecPlotVorticity, reference) + DoneLog(TecPlotVorticity, path));
    // A failure cured by a retry leaves no trace in the flags, just as the log holds only the two
    // success lines.
    EXPECT_FALSE(fx.program.run.StopRun);
    EXPECT_FALSE(fx.program.run.RunHadProblems);
}

TEST(ExportFrame, CancelOnAFullDiskStopsTheRunReportsAndDeletesTheFile) {
    test::Fixture fx;
    // Writing to /dev/full always fails for lack of space, so a retry cannot help and the export
    // depends on the second answer.
    const std::string path = test::DevFullLink(fx.dir, "voll.txt");
    if (path.empty()) GTEST_SKIP() << "no /dev/full";
    ShearedRotation(fx.program.field);
    fx.ui.boxAnswers.push_back(ui::Answer::Retry); // still full: the box comes again
    fx.ui.boxAnswers.push_back(ui::Answer::Cancel);
    ExportSwirlingStrengthSquaredTessaril(fx.program, path);
    ASSERT_EQ(fx.ui.boxes.size(), 2u);
    EXPECT_EQ(fx.ui.boxes[1].text, DiskFullText);
    EXPECT_TRUE(fx.program.run.StopRun);
    EXPECT_TRUE(fx.program.run.RunHadProblems);
    // is_symlink looks at the link itself, where exists would follow it to the device. The link
    // must be gone; the device behind it is not what is deleted.
    EXPECT_FALSE(std::filesystem::is_symlink(path)); // the failed file is gone
    EXPECT_EQ(fx.log(), std::string(TessarilSwirl.title) + path +
                            "' exportieren... !!! FEHLER !!!\r\n    Die Datei '" + path +
                            "' kann nicht gespeichert werden, da während des Schreibens "
                            "folgender Fehler aufgetreten ist:\r\n"
                            "    Datenträger voll   (Fehler-Nr. 61)\r\n");
    // Unlike a failed open, which gives its report as one piece, a failed write logs the marker
    // separately.
    ASSERT_EQ(fx.program.log.pieces().size(), 3u); // title, marker, text with detail
    EXPECT_EQ(fx.program.log.pieces()[1].text, "!!! FEHLER !!!\r\n");
}

} // namespace
} // namespace marovane

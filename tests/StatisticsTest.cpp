/*
 * Checks the statistics that reduce a collection file, a series of vector fields on one grid, to a
 * single result field. A test usually builds a collection in memory, writes it to the fixture's
 * folder and passes its path and a result path to one of the Calc functions, which reads the
 * entries, leaves the result in the program's field and saves it. The expected values are worked
 * out by hand for tiny collections and by a plain second computation for random and measured data.
 * Other tests watch the progress display, closing the window, the error boxes and collections that
 * may only be read. Since a computation overwrites the program's field, a result needed later must
 * be copied or reloaded from its file.
 */
#include "fields/files/FieldLoader.h"
#include "statistics/CollectCommand.h"
#include "statistics/Dissipation.h"
#include "statistics/Fluctuations.h"
#include "statistics/StatisticsFrame.h"
#include "tests/CollectionBuilder.h"
#include "tests/SyntheticField.h"
#include "tests/TestSupport.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace marovane {
namespace {

using test::CollectionBuilder;
using Computation = std::function<void(Program&, const std::string&, const std::string&)>;

// Expected vector and status of one result point; a status of 0 goes with the vector (0, 0), so
// invalid points are checked for cleared components too.
struct Expect {
    double x, y;
    std::int32_t status;
};

// Compares a field with points listed row by row, the column index running fastest. A wrong count
// leaves this helper before the loop can index past the end, but the calling test carries on.
void ExpectPoints(const VectorField& f, const std::vector<Expect>& points, const char* what) {
    ASSERT_EQ(f.VecStatus.count(), points.size()) << what;
    for (std::size_t b = 0; b < points.size(); ++b) {
        EXPECT_EQ(f.VecStatus.data()[b], points[b].status) << what << " point " << b;
        EXPECT_NEAR(f.CompX.data()[b], points[b].x, 1e-12) << what << " point " << b;
        EXPECT_NEAR(f.CompY.data()[b], points[b].y, 1e-12) << what << " point " << b;
    }
}

// Three points in a row over two entries: (1, 2) and (3, 4) at the first point, the second point
// valid in the second entry only with (5, 6), the third point valid in none.
CollectionBuilder SmallCollection() {
    // The vectors at invalid points are decoys. If validity were ignored, the average of u at the
    // second point would be (9 + 5) / 2 = 7 instead of 5, and the third point would come out
    // valid.
    CollectionBuilder b(3, 1);
    b.add([](int i, int) { return i == 1 ? 1.0 : 9.0; },
          [](int i, int) { return i == 1 ? 2 : 9.0; }, [](int i, int) { return i == 1; });
    b.add([](int i, int) { return i == 1 ? 3.0 : 5.0; },
          [](int i, int) { return i == 1 ? 4 : 6.0; }, [](int i, int) { return i <= 2; });
    return b;
}

// Returns the path so that the call can stand directly as an argument of a computation: the file
// is complete before the computation starts.
std::string Written(const test::Fixture& fx, const CollectionBuilder& b,
                    const std::string& name = "Serie.col") {
    std::string path = fx.dir.file(name);
    test::WriteBytes(path, b.bytes());
    return path;
}

TEST(Statistics, WorkedExamplesOfTheFourPointStatistics) {
    const double r2 = std::sqrt(2.0);
    struct Case {
        const char* name;
        Computation compute;
        std::vector<Expect> points;
        int valid;
    };
    // At the first point u is 1 and 3, v is 2 and 4, so the fluctuations are -1 and +1 in both
    // components. The standard deviation divides by n - 1, giving sqrt(2 / 1), while the mean
    // products divide by n, giving 2 / 2 = 1. One valid entry is enough for an average, hence two
    // valid points there, but the others need two entries and keep only the first point.
    const Case cases[] = {
        {"average", CalcAverage, {{2, 3, 1}, {5, 6, 1}, {0, 0, 0}}, 2},
        {"stddev", CalcStdDeviation, {{r2, r2, 1}, {0, 0, 0}, {0, 0, 0}}, 1},
        {"usvs", CalcAvgUsAndVs, {{1, 1, 1}, {0, 0, 0}, {0, 0, 0}}, 1},
        {"uv", CalcAvgUsTimesVs, {{1, 0, 1}, {0, 0, 0}, {0, 0, 0}}, 1},
    };
    for (const Case& c : cases) {
        test::Fixture fx;
        std::string result = fx.dir.file("Ergebnis.krd");
        c.compute(fx.program, Written(fx, SmallCollection()), result);
        ExpectPoints(fx.program.field, c.points, c.name);
        EXPECT_EQ(fx.program.field.ValidVectorCount, c.valid) << c.name;
        EXPECT_TRUE(fx.ui.boxes.empty()) << c.name;
        // Saving the result is the only thing logged, as a single line, so a warning or a second
        // save would show here.
        EXPECT_EQ(fx.log(), "Datei speichern unter '" + result + "'... fertig\r\n") << c.name;
    }
}

TEST(Statistics, EqualValuesGiveAZeroDeviationNotANaN) {
    // Most of these decimals have no exact binary form, so a sum of seven of them divided by seven
    // can miss the value by a rounding error. A variance formed as a difference of nearly equal
    // numbers could then fall just below zero and its root would be NaN.
    for (double value : {0.1, 0.7, 1.1, 3.3, 1e-3, 123.456}) {
        test::Fixture fx;
        CollectionBuilder b(1, 1);
        for (int k = 0; k < 7; ++k)
            b.add([&](int, int) { return value; }, [&](int, int) { return -value; },
                  [](int, int) { return true; });
        for (const Computation& compute :
             {Computation(CalcStdDeviation), Computation(CalcAvgUsAndVs)}) {
            compute(fx.program, Written(fx, b), fx.dir.file("r.krd"));
            EXPECT_EQ(fx.program.field.VecStatus(1, 1), StatusValid) << value;
            // A NaN fails this comparison as well, because comparisons with NaN are false.
            EXPECT_GE(fx.program.field.CompX(1, 1), 0) << value;
            EXPECT_LT(fx.program.field.CompX(1, 1), 1e-7) << value;
            EXPECT_GE(fx.program.field.CompY(1, 1), 0) << value;
        }
    }
}

// One column of rows at the given y values; entry k gives row j the vector rows[j](k).
struct TuCase {
    const char* name;
    double firstY, lastY;
    std::vector<std::vector<std::pair<double, double>>> rows; // per row, per entry
    // Left empty, it means that every vector is valid.
    std::vector<std::vector<bool>> valid;                     // per row, per entry
    std::vector<Expect> expected;
};

// Turns the rows of a case into a grid one column wide. The vectors are listed per row and then
// per entry, whereas the builder takes one entry at a time, so the outer loop runs over the
// entries. All rows must have as many entries as the first.
CollectionBuilder TuCollection(const TuCase& c) {
    CollectionBuilder b(1, int(c.rows.size()));
    b.firstY = c.firstY;
    b.lastY = c.lastY;
    for (std::size_t k = 0; k < c.rows[0].size(); ++k)
        b.add([&](int, int j) { return c.rows[std::size_t(j - 1)][k].first; },
              [&](int, int j) { return c.rows[std::size_t(j - 1)][k].second; },
              [&](int, int j) { return c.valid.empty() || c.valid[std::size_t(j - 1)][k]; });
    return b;
}

TEST(Statistics, TurbulenceIntensityAndProduction) {
    // Intensity is sqrt((<u'u'> + <v'v'>) / 2) divided by the mean speed. For u = 1 and 3 with v =
    // 0 this is sqrt((1 + 0) / 2) / 2; the next row has the same fluctuations at mean speed 4 and
    // so half the intensity.
    const double tu = std::sqrt(0.5) / 2;
    // Rows 1 to 3 have the means (1, 0), (2, 0), (4, 0) and the fluctuations (+1, -1) and
    // (-1, +1): <u'v'> = -1 and Tu = 1 / U. dU/dy is 1/mm forward in row 1, 1.5/mm central in
    // row 2 and 2/mm backward in row 3.
    std::vector<std::vector<std::pair<double, double>>> sheared = {
        {{2, -1}, {0, 1}}, {{3, -1}, {1, 1}}, {{5, -1}, {3, 1}}};
    // Reversing the rows together with the y range describes the same flow stored top down. The
    // results must keep their sign and merely appear in reverse order, which fails if the gradient
    // ignores the direction of y.
    std::vector<std::vector<std::pair<double, double>>> reversed(sheared.rbegin(), sheared.rend());
    // The second component is <u'v'> times dU/dy, with the gradient taken per metre: -1 * 1.5/mm *
    // 1000 = -1500. A row with fewer than two valid entries is neither a result nor a neighbour,
    // so without row 1 the middle row falls back to (4 - 2) / 1 mm and gives -2000. A point also
    // turns invalid when no neighbour is left, when the mean speed is zero, or when the rows share
    // one y, as the last two would divide by zero.
    const std::vector<TuCase> cases = {
        {"worked example",
         0,
         1,
         {{{1, 0}, {3, 0}}, {{3, 0}, {5, 0}}},
         {},
         {{tu, 0, 1}, {tu / 2, 0, 1}}},
        {"central and one-sided",
         0,
         2,
         sheared,
         {},
         {{1, -1000, 1}, {.5, -1500, 1}, {.25, -2000, 1}}},
        {"descending y", 2, 0, reversed, {}, {{.25, -2000, 1}, {.5, -1500, 1}, {1, -1000, 1}}},
        {"neighbour with one entry",
         0,
         2,
         sheared,
         {{true, false}, {true, true}, {true, true}},
         {{0, 0, 0}, {.5, -2000, 1}, {.25, -2000, 1}}},
        {"no usable neighbour",
         0,
         2,
         sheared,
         {{true, false}, {true, true}, {false, true}},
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"one row", 0, 0, {{{1, 0}, {3, 0}}}, {}, {{0, 0, 0}}},
        {"mean at rest",
         0,
         1,
         {{{1, 1}, {-1, -1}}, {{3, 0}, {5, 0}}},
         {},
         {{0, 0, 0}, {tu / 2, 0, 1}}},
        {"coinciding y", 4, 4, sheared, {}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const TuCase& c : cases) {
        test::Fixture fx;
        CalcTu(fx.program, Written(fx, TuCollection(c)), fx.dir.file("TU.krd"));
        ExpectPoints(fx.program.field, c.expected, c.name);
        EXPECT_TRUE(std::filesystem::exists(fx.dir.file("TU.krd"))) << c.name;
    }
}

TEST(Statistics, ResultHeaderIsFixedAndTheRestOfTheFieldIsKept) {
    test::Fixture fx;
    // A reference to the live field, so the values set here are the state before the computation
    // and the checks below read the state after it.
    VectorField& f = fx.program.field;
    f.FieldFilePath = "/vorher/feld.krd";
    f.PaletteAux = 7;
    f.ViewValue(2) = 2.5;
    f.ImageWidth = 640;
    f.PulseDelay = 50;
    f.HeaderText(3) = "alt";
    f.StreamlineCount = 3;
    f.ShowHeader = true;
    f.BackgroundSwirl = true;
    f.BackgroundNone = false;
    f.ViewColor(4) = 12345;
    f.GalileiAtPoint = true;
    f.GalileiU = 1;
    fx.program.buffer.BufferFilePath = "/vorher/buffer.krd";
    // The name contains inner blanks and ends in two more. The comment of the result is expected
    // to keep the inner ones and drop the trailing ones.
    std::string collection = Written(fx, SmallCollection(), "Serie mit Blank.col  ");
    std::string result = fx.dir.file("SerieRMS.krd");
    CalcStdDeviation(fx.program, collection, result);

    EXPECT_FALSE(f.HeaderText(1).empty());
    EXPECT_EQ(f.HeaderText(3), "");
    EXPECT_EQ(f.ImageWidth, 0);
    EXPECT_EQ(f.PulseDelay, 0);
    EXPECT_EQ(f.StreamlineCount, 0);
    EXPECT_FALSE(f.ShowHeader);
    EXPECT_TRUE(f.ShowTable);
    EXPECT_TRUE(f.ShowVectorField);
    EXPECT_TRUE(f.BackgroundNone);
    EXPECT_FALSE(f.BackgroundSwirl);
    EXPECT_EQ(f.ViewColor(4), 0);
    EXPECT_EQ(f.ViewColor(3), PackColour(0, 200, 0));
    EXPECT_FALSE(f.GalileiAtPoint);
    EXPECT_EQ(f.GalileiU, 0);
    EXPECT_EQ(f.PaletteMax, 100000);
    EXPECT_EQ(f.UserScaleFactor, 1.0);
    EXPECT_EQ(f.FieldComment,
              "Mittelwerte erzeugt aus der Kollektion: " + fx.dir.file("Serie mit Blank.col"));
    // From here on come values the computation must leave alone, unlike the settings above, which
    // are reset whatever they were before.
    EXPECT_EQ(f.FieldFilePath, "/vorher/feld.krd");
    EXPECT_EQ(f.PaletteAux, 7);
    EXPECT_EQ(f.ViewValue(2), 2.5);
    // The buffer serves as the place entries are read into, so afterwards it has the grid of the
    // collection and the last entry's vectors, but no longer a path.
    EXPECT_EQ(fx.program.buffer.BufferFilePath, "");
    EXPECT_EQ(fx.program.buffer.BufferColumns, 3);
    EXPECT_EQ(fx.program.buffer.BufferRows, 1);
    EXPECT_EQ(fx.program.buffer.BufferCompX(2, 1), 5); // the last entry read

    // A fresh program loads the saved file, which shows that the header and the vectors reached
    // the disk and not just memory.
    test::Fixture reload;
    LoadVectorField(reload.program, result);
    const VectorField& saved = reload.program.field;
    ASSERT_FALSE(reload.program.run.AbortFile) << reload.log();
    EXPECT_EQ(saved.HeaderText(1), f.HeaderText(1));
    EXPECT_EQ(saved.ValidVectorCount, 1);
    EXPECT_EQ(saved.FieldComment, f.FieldComment);
    EXPECT_TRUE(saved.ShowTable);
    EXPECT_NEAR(saved.CompX(1, 1), std::sqrt(2.0), 1e-12);
    // The second point has one valid entry, too few for a deviation.
    EXPECT_EQ(saved.VecStatus(2, 1), StatusInvalid);
}

TEST(Statistics, CollectedFieldsOfUnequalSpacingGiveUniformCoordinates) {
    test::Fixture fx;
    std::string collection = fx.dir.file("Serie.col");
    // The first round creates the collection and the second appends to it. The second field lies 1
    // further along x, so coordinates taken from it or averaged over both would be noticed.
    for (double shift : {0.0, 1.0}) {
        test::FillField(fx.program.field, 4, 3, [](int i, int j) {
            return test::PointValue{double(i), double(j), StatusValid};
        });
        // Only the end values count: x from 0 to 3 over four columns gives steps of 1, and y from
        // 10 to 4 over three rows gives steps of -3. The uneven values between them are replaced.
        const double xs[] = {0, 0.5, 0.75, 3}, ys[] = {10, 9.9, 4};
        for (int i = 1; i <= 4; ++i)
            fx.program.field.PosX(i) = xs[i - 1] + shift;
        for (int j = 1; j <= 3; ++j)
            fx.program.field.PosY(j) = ys[j - 1];
        CollectVectorField(fx.program, collection);
    }
    CalcAverage(fx.program, collection, fx.dir.file("SerieAVG.krd"));
    const VectorField& f = fx.program.field;
    for (int i = 1; i <= 4; ++i)
        EXPECT_DOUBLE_EQ(f.PosX(i), i - 1.0); // first field's ends
    for (int j = 1; j <= 3; ++j)
        EXPECT_DOUBLE_EQ(f.PosY(j), 10 - 3.0 * (j - 1));
    EXPECT_EQ(f.ValidVectorCount, 12);
}

TEST(Statistics, ProgressRunsThroughTheMainWindowOncePerEntry) {
    struct Case {
        const char* name;
        Computation compute;
        // The average needs one pass over the two entries. The deviation and the turbulence
        // statistics make two passes, and the bar counts on through the second instead of starting
        // again.
        std::vector<int> values;
    };
    const Case cases[] = {
        {"average", CalcAverage, {1, 2}},
        {"stddev", CalcStdDeviation, {1, 2, 3, 4}},
        {"tu", CalcTu, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        test::Fixture fx;
        auto& progress = fx.ui.statistics;
        int busyPumps = 0;
        // Counts the event pumps during which the start buttons are hidden, the bar is shown and
        // the busy state is entered exactly once. Comparing this with the total afterwards proves
        // that it held at every pump.
        fx.ui.onPumpEvents = [&] {
            busyPumps +=
                !progress.startButtonsVisible && progress.barVisible && fx.ui.busyDepth == 1;
        };
        c.compute(fx.program, Written(fx, SmallCollection()), fx.dir.file("r.krd"));
        EXPECT_EQ(progress.maximum, int(c.values.size())) << c.name;
        EXPECT_EQ(progress.values, c.values) << c.name;
        // One pump comes on top of those for the progress steps.
        EXPECT_EQ(fx.ui.pumpCount, 1 + int(c.values.size())) << c.name;
        EXPECT_EQ(busyPumps, fx.ui.pumpCount) << c.name;
        EXPECT_TRUE(progress.startButtonsVisible) << c.name;
        EXPECT_FALSE(progress.barVisible) << c.name;
        EXPECT_EQ(fx.ui.busyDepth, 0) << c.name;
    }
}

TEST(Statistics, ClosingTheMainWindowAbandonsTheComputation) {
    test::Fixture fx;
    // The window closes during the second pump. An undisturbed run over two entries in two passes
    // would pump five times, so a count that stays at 2 shows that the computation stops at once.
    fx.ui.onPumpEvents = [&] { fx.ui.statistics.userClosesMainWindow = fx.ui.pumpCount == 2; };
    std::string result = fx.dir.file("r.krd");
    CalcStdDeviation(fx.program, Written(fx, SmallCollection()), result);
    EXPECT_EQ(fx.ui.pumpCount, 2);
    EXPECT_FALSE(std::filesystem::exists(result));
    EXPECT_TRUE(fx.ui.boxes.empty());
    EXPECT_EQ(fx.log(), "");
}

TEST(Statistics, FailuresAreReportedInMessageBoxesWithoutAResult) {
    const std::string readFailure =
        "Fehler beim Einlesen der Kollektion! Folgender Fehler ist aufgetreten:\n\n";
    CollectionBuilder noEntries = SmallCollection(), noGrid = SmallCollection(),
                      missingEntry = SmallCollection(), huge = SmallCollection();
    // The override changes the entry count stated in the file while the two entries stay in it. A
    // count of 3 therefore sends the reader past the end of the file.
    noEntries.countOverride = 0;
    noGrid.columns = 0;
    missingEntry.countOverride = 3;
    // 100000 * 100000 is 10^10 points, beyond the 2147483647 a signed 32-bit number can hold. Just
    // the header is written for this case, so the overflow has to be noticed before any entry is
    // read.
    huge.columns = huge.rows = 100000;
    std::string full = SmallCollection().bytes();
    struct Case {
        const char* name;
        std::optional<std::string> bytes; // nothing: no file
        std::string file;
        std::string text;
    };
    // A missing file ends in the same message as a foreign one, because opening it creates an
    // empty file that then fails the format check. The foreign text is as long as the 29
    // characters it replaces, so everything behind it keeps its position. The cut at 40 bytes
    // falls behind that text but within the 75-byte header, so the format is accepted and reading
    // fails afterwards.
    const Case cases[] = {
        {"missing folder",
         {},
         "fehlt/Serie.col",
         "Die Kollektion kann nicht geöffnet werden! Folgender Fehler ist aufgetreten:\n\nPfad "
         "nicht gefunden   (Fehler-Nr. 76)"},
        {"missing file", {}, "Serie.col", "Dies ist keine gültige COL-Datei!"},
        {"foreign file", "KalmorindStatisticsKollektion" + full.substr(29), "Serie.col",
         "Dies ist keine gültige COL-Datei!"},
        {"no entries", noEntries.bytes(), "Serie.col",
         readFailure + "Unzulässiger Prozeduraufruf oder ungültiges Argument   (Fehler-Nr. 5)"},
        {"no grid", noGrid.header(), "Serie.col",
         readFailure + "Index außerhalb des gültigen Bereichs   (Fehler-Nr. 9)"},
        {"entry missing", missingEntry.bytes(), "Serie.col",
         readFailure + "Einlesen hinter Dateiende   (Fehler-Nr. 62)"},
        {"grid beyond 32 bits", huge.header(), "Serie.col",
         readFailure + "Überlauf   (Fehler-Nr. 6)"},
        {"header cut", full.substr(0, 40), "Serie.col",
         readFailure + "Einlesen hinter Dateiende   (Fehler-Nr. 62)"},
    };
    for (const Case& c : cases) {
        test::Fixture fx;
        std::string path = fx.dir.file(c.file);
        if (c.bytes) test::WriteBytes(path, *c.bytes);
        std::string result = fx.dir.file("r.krd");
        CalcDissipation(fx.program, path, 15e-6, result);
        ASSERT_EQ(fx.ui.boxes.size(), 1u) << c.name;
        EXPECT_EQ(fx.ui.boxes[0].text, c.text) << c.name;
        EXPECT_EQ(fx.ui.boxes[0].title, "Marovane - Fehler") << c.name;
        EXPECT_EQ(fx.ui.boxes[0].icon, ui::Icon::Exclamation) << c.name;
        EXPECT_EQ(fx.ui.boxes[0].buttons, ui::Buttons::Ok) << c.name;
        EXPECT_FALSE(std::filesystem::exists(result)) << c.name;
        // The window must be usable again after a failure, just as after a success.
        EXPECT_TRUE(fx.ui.statistics.startButtonsVisible) << c.name;
        EXPECT_FALSE(fx.ui.statistics.barVisible) << c.name;
        EXPECT_EQ(fx.ui.busyDepth, 0) << c.name;
        EXPECT_EQ(fx.log(), "") << c.name;
    }
}

TEST(Statistics, MissingCollectionIsCreatedEmptyAsTheReadWriteOpenDoes) {
    test::Fixture fx;
    std::string path = fx.dir.file("Neu.col");
    CalcAverage(fx.program, path, fx.dir.file("r.krd"));
    EXPECT_EQ(test::ReadBytes(path), "");
    EXPECT_TRUE(std::filesystem::exists(path));
}

constexpr uid_t OtherUser = 65534; // nobody

// Runs `work` in a child process, as another user when the tests run as root (root ignores file
// modes). Its text, empty for success, comes back through a pipe.
std::string InChildProcess(const std::function<std::string()>& work) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    pid_t child = ::fork();
    // Each side closes the pipe end it does not use. If the parent kept its writing end open, its
    // read loop would never see the end of the data.
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string text;
        // The order matters: groups first, then the group id, and the user id last, since giving
        // up root also gives up the right to change the other two.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(OtherUser) != 0 ||
                                 ::setuid(OtherUser) != 0)) {
            text = "cannot become another user";
        } else {
            try {
                text = work();
            } catch (const std::exception& error) {
                text = error.what();
            }
        }
        // A write may accept only part of the text, so the rest is offered again. The child then
        // leaves through _exit, which skips exit handlers and stream buffers inherited from the
        // test runner.
        for (std::size_t done = 0; done < text.size();) {
            ssize_t put = ::write(pipeEnds[1], text.data() + done, text.size() - done);
            if (put <= 0) break;
            done += std::size_t(put);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string text;
    char part[256];
    // The pipe is drained before waiting for the child. The other way round, a text larger than
    // the pipe's buffer would block the child in write while the parent waits for it to end.
    for (ssize_t got; (got = ::read(pipeEnds[0], part, sizeof part)) > 0;)
        text.append(part, std::size_t(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A crashed child may have sent nothing, which would look like success; the added text makes
    // the result non-empty.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text += " (the child process failed)";
    return text;
}

TEST(Statistics, CollectionTheUserMayNotWriteIsRead) {
    struct Case {
        const char* what;
        mode_t mode;
        bool ownedByTheUser;
    } cases[] = {{"own write-protected file", 0444, true}, {"another user's file", 0644, false}};
    // The file is readable but not writable for the child in two ways: by its mode although the
    // child owns it, or by belonging to root when the tests run as root.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Fixture fx;
        const std::string bytes = SmallCollection().bytes();
        std::string collection = Written(fx, SmallCollection());
        ::chmod(collection.c_str(), c.mode);
        // Only root can give a file away. For any other user the file just written is already
        // their own.
        if (c.ownedByTheUser && ::geteuid() == 0) {
            ASSERT_EQ(::chown(collection.c_str(), OtherUser, OtherUser), 0);
        }
        ::chmod(fx.dir.path().c_str(), 0755); // the folder is readable, not writable
        std::string out = fx.dir.file("out");
        // The process umask can trim the permissions of a new folder, so they are set explicitly
        // afterwards to let the other user create files in it.
        std::filesystem::create_directory(out);
        ::chmod(out.c_str(), 0777); // the results go to a writable place
        fx.program.run.WorkFolder = out + "/";
        // The message boxes exist only in the child's copy of the fixture, so the first box's text
        // is handed back as the failure.
        std::string failure = InChildProcess([&]() -> std::string {
            CalcAverage(fx.program, collection, out + "/AVG.krd");
            CalcStdDeviation(fx.program, collection, out + "/RMS.krd");
            return fx.ui.boxes.empty() ? "" : fx.ui.boxes[0].text;
        });
        EXPECT_EQ(failure, "");
        // The collection must be unchanged byte for byte after both computations.
        EXPECT_EQ(test::ReadBytes(collection), bytes);
        test::Fixture reload;
        LoadVectorField(reload.program, out + "/AVG.krd");
        EXPECT_EQ(reload.program.field.CompX(1, 1), 2);
        LoadVectorField(reload.program, out + "/RMS.krd");
        EXPECT_DOUBLE_EQ(reload.program.field.CompX(1, 1), std::sqrt(2.0));
        EXPECT_FALSE(reload.program.run.RunHadProblems) << reload.log();
    }
}

// Straightforward statistics over all entries held at once.
struct Reference {
    std::vector<std::vector<double>> u, v; // per entry, per point
    std::vector<std::vector<bool>> valid;
    std::size_t points() const { return u[0].size(); }
    std::vector<std::size_t> validEntries(std::size_t b) const {
        std::vector<std::size_t> ks;
        for (std::size_t k = 0; k < u.size(); ++k)
            if (valid[k][b]) ks.push_back(k);
        return ks;
    }
    // Needs at least one valid entry at the point, otherwise it divides zero by zero; callers
    // check the count first.
    double mean(const std::vector<std::vector<double>>& c, std::size_t b) const {
        double sum = 0;
        for (std::size_t k : validEntries(b))
            sum += c[k][b];
        return sum / double(validEntries(b).size());
    }
    // <(a - mean a)(c - mean c)>
    double moment(const std::vector<std::vector<double>>& a,
                  const std::vector<std::vector<double>>& c, std::size_t b) const {
        // Divides by n, not n - 1. With a = c = {1, 3} the mean is 2 and the result is (1 + 1) / 2
        // = 1.
        double sum = 0;
        for (std::size_t k : validEntries(b))
            sum += (a[k][b] - mean(a, b)) * (c[k][b] - mean(c, b));
        return sum / double(validEntries(b).size());
    }
};

TEST(Statistics, RandomCollectionAgreesWithAStraightforwardComputation) {
    const int nx = 7, ny = 5;
    // The fixed seed makes each run see the same numbers, so a failure can be repeated.
    std::mt19937 random(20240601);
    std::uniform_real_distribution<double> value(-2, 3);
    std::bernoulli_distribution validity(0.6);
    CollectionBuilder b(nx, ny);
    // Five rows from 2 to 14 are 3 apart, the spacing used for the gradient further down.
    b.firstX = -3, b.lastX = 9, b.firstY = 2, b.lastY = 14;
    Reference ref;
    for (int k = 0; k < 9; ++k) {
        b.add([&](int, int) { return value(random); }, [&](int, int) { return value(random); },
              [&](int, int) { return validity(random); });
        // The random values are drawn while the entry is added, so the reference copies what the
        // builder stored; drawing again would give different numbers.
        ref.u.push_back(b.entries.back().u);
        ref.v.push_back(b.entries.back().v);
        ref.valid.push_back(b.entries.back().valid);
    }
    auto n = [&](std::size_t b) { return ref.validEntries(b).size(); };
    auto stats = [&](const char* kind, std::size_t p) -> Expect {
        std::string k = kind;
        if (k == "average")
            return n(p) ? Expect{ref.mean(ref.u, p), ref.mean(ref.v, p), 1} : Expect{0, 0, 0};
        if (n(p) < 2) return {0, 0, 0};
        // Turns the moment over n into the sample variance over n - 1: for two entries with a
        // moment of 1 the factor is 2 and the deviation sqrt(2).
        double f = double(n(p)) / double(n(p) - 1);
        if (k == "stddev")
            return {std::sqrt(ref.moment(ref.u, ref.u, p) * f),
                    std::sqrt(ref.moment(ref.v, ref.v, p) * f), 1};
        if (k == "usvs") return {ref.moment(ref.u, ref.u, p), ref.moment(ref.v, ref.v, p), 1};
        return {ref.moment(ref.u, ref.v, p), 0, 1};
    };
    struct Case {
        const char* name;
        Computation compute;
    };
    for (const Case& c : {Case{"average", CalcAverage}, Case{"stddev", CalcStdDeviation},
                          Case{"usvs", CalcAvgUsAndVs}, Case{"uv", CalcAvgUsTimesVs}}) {
        test::Fixture fx;
        c.compute(fx.program, Written(fx, b), fx.dir.file("r.krd"));
        std::vector<Expect> expected;
        for (std::size_t p = 0; p < ref.points(); ++p)
            expected.push_back(stats(c.name, p));
        ExpectPoints(fx.program.field, expected, c.name);
    }

    // Tu with the neighbour rows whose points hold two valid entries.
    test::Fixture fx;
    CalcTu(fx.program, Written(fx, b), fx.dir.file("r.krd"));
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j) {
            // Points are stored row by row: with seven columns, i = 3 and j = 2 give 1 * 7 + 2 =
            // 9.
            auto at = [&](int jj) { return std::size_t((jj - 1) * nx + (i - 1)); };
            std::size_t p = at(j);
            // A missing or unusable neighbour is replaced by the row itself, which makes the
            // difference one-sided. If both are replaced, jm equals jp, there is no gradient and
            // the point is expected to be invalid.
            int jm = j > 1 && n(at(j - 1)) >= 2 ? j - 1 : j;
            int jp = j < ny && n(at(j + 1)) >= 2 ? j + 1 : j;
            Expect e{0, 0, 0};
            if (n(p) >= 2 && jm != jp) {
                double speed = std::hypot(ref.mean(ref.u, p), ref.mean(ref.v, p));
                // Divides by 3 or 6 according to whether one or two row steps are spanned, then
                // converts from per mm to per m.
                double dudy =
                    (ref.mean(ref.u, at(jp)) - ref.mean(ref.u, at(jm))) / (3.0 * (jp - jm)) * 1000;
                e = {std::sqrt((ref.moment(ref.u, ref.u, p) + ref.moment(ref.v, ref.v, p)) / 2) /
                         speed,
                     ref.moment(ref.u, ref.v, p) * dudy, 1};
            }
            EXPECT_EQ(fx.program.field.VecStatus(i, j), e.status) << i << "," << j;
            EXPECT_NEAR(fx.program.field.CompX(i, j), e.x, 1e-9) << i << "," << j;
            // The factor 1000 enlarges rounding errors along with the value, so the tolerance
            // grows with results above 1.
            EXPECT_NEAR(fx.program.field.CompY(i, j), e.y, 1e-9 * std::max(1.0, std::abs(e.y)));
        }
}

TEST(Statistics, RealCavitySeriesCollectedAndAveraged) {
    std::string folder = test::RealDataFolder() + "/krd/cavity";
    std::vector<std::string> files;
    // only the field files: a run over the folder leaves Log.txt and results beside them
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".krd") files.push_back(entry.path());
    // Directory order is unspecified. Sorting fixes which field is collected first, and the
    // coordinates of the result are checked against that one.
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 6u);
    test::Fixture fx;
    std::string collection = fx.dir.file("Cavity.col");
    std::vector<VectorField> loaded;
    for (const std::string& file : files) {
        LoadVectorField(fx.program, file);
        ASSERT_FALSE(fx.program.run.AbortFile) << fx.log();
        CollectVectorField(fx.program, collection);
        loaded.push_back(fx.program.field);
    }
    EXPECT_FALSE(fx.program.run.RunHadProblems) << fx.log();
    const int nx = loaded[0].ColumnCount, ny = loaded[0].RowCount;
    // The collection consists of a 75-byte header followed by six records of equal length.
    EXPECT_EQ(test::ReadBytes(collection).size(), std::size_t(75 + 6 * RecordLength(nx, ny)));

    CalcAverage(fx.program, collection, fx.dir.file("CavityAVG.krd"));
    // A copy, because the next computation overwrites the program's field; the deviation below can
    // stay a reference.
    const VectorField mean = fx.program.field;
    CalcStdDeviation(fx.program, collection, fx.dir.file("CavityRMS.krd"));
    const VectorField& rms = fx.program.field;
    ASSERT_EQ(mean.ColumnCount, nx);
    ASSERT_EQ(mean.RowCount, ny);
    EXPECT_DOUBLE_EQ(mean.PosX(nx), loaded[0].PosX(nx));
    EXPECT_DOUBLE_EQ(mean.PosY(1), loaded[0].PosY(1));
    int validPoints = 0;
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j) {
            double sum = 0, squares = 0;
            int count = 0;
            for (const VectorField& f : loaded) {
                if (f.VecStatus(i, j) <= 0) continue;
                sum += f.CompX(i, j);
                squares += f.CompX(i, j) * f.CompX(i, j);
                ++count;
            }
            EXPECT_EQ(mean.VecStatus(i, j), count > 0 ? 1 : 0);
            if (count > 0) {
                EXPECT_NEAR(mean.CompX(i, j), sum / count, 1e-12);
            }
            if (count < 2) continue;
            ++validPoints;
            // The sample variance from running sums: the values 1 and 3 give (10 - 16 / 2) / 1 =
            // 2. Rounding can push it slightly below zero for nearly equal values, so it is
            // limited to zero before the root.
            double variance = (squares - sum * sum / count) / (count - 1);
            EXPECT_NEAR(rms.CompX(i, j), std::sqrt(std::max(variance, 0.0)), 1e-9);
        }
    EXPECT_EQ(rms.ValidVectorCount, validPoints);
    // Guards against an empty success: with hardly any valid points the comparisons above would
    // have been skipped.
    EXPECT_GT(validPoints, nx * ny / 2);
}

} // namespace
} // namespace marovane

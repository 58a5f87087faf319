/*
 * Drives the statistic verb inside the test process and checks what a caller would see: the exit
 * code, the error text and the files left behind. Statistic puts the verb in front of a test's
 * arguments and collects code and text. Uniform and Linear build small collections whose
 * statistics can be worked out by hand; a test writes their bytes into a temporary directory and
 * runs the verb on that path. Where a result is due, ExpectEveryPoint loads it back; the other
 * tests cover refused input, failed saves and the log pieces.
 */
#include "fields/files/FieldLoader.h"
#include "tests/CollectionBuilder.h"
#include "tests/TestSupport.h"
#include "tests/headless/HeadlessRunner.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace marovane {
namespace {

using test::CollectionBuilder;

struct Computed {
    int code;
    std::string err;
};

Computed Statistic(const std::vector<std::string>& arguments) {
    std::ostringstream err;
    std::vector<std::string> all{"statistic"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    int code = headless::RunHeadless(all, err);
    return {code, err.str()};
}

// Two entries on a 2 x 2 grid of 1 mm spacing, every point (1, 2) in the first and (3, 4) in the
// second: mean (2, 3), deviation sqrt 2, <u'^2> = <v'^2> = <u'v'> = 1, Tu = 1 / |(2, 3)|, and
// no gradient of the mean or of the fluctuations.
CollectionBuilder Uniform() {
    CollectionBuilder b(2, 2);
    b.add([](int, int) { return 1.0; }, [](int, int) { return 2.0; },
          [](int, int) { return true; });
    b.add([](int, int) { return 3.0; }, [](int, int) { return 4.0; },
          [](int, int) { return true; });
    return b;
}

// The same grid with fluctuations +-(0.001 i, 0.002 j) m/s about a mean of 0:
// epsilon = 15 nu (1 + 2 * 1) = 45 nu at every point.
CollectionBuilder Linear() {
    CollectionBuilder b(2, 2);
    // The two entries cancel to a mean of exactly 0. At 1 mm spacing, 0.001 m/s more per column is
    // a gradient of 1 1/s, and 0.002 m/s more per row is 2 1/s.
    for (double sign : {1.0, -1.0})
        b.add([sign](int i, int) { return sign * 0.001 * i; },
              [sign](int, int j) { return sign * 0.002 * j; }, [](int, int) { return true; });
    return b;
}

// Checks the file on disk, not values in memory: the result is loaded into a program of its own. A
// failed ASSERT leaves only this function, so the calling test goes on to its next case.
void ExpectEveryPoint(const std::string& resultPath, double x, double y, const std::string& what) {
    test::Fixture reader;
    LoadVectorField(reader.program, resultPath);
    const VectorField& f = reader.program.field;
    ASSERT_EQ(f.ColumnCount, 2) << what;
    ASSERT_EQ(f.RowCount, 2) << what;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            EXPECT_EQ(f.VecStatus(i, j), StatusValid) << what << ' ' << i << j;
            // The expected values come from roots and divisions, so the components get a
            // tolerance, while status and count must match exactly. For the smallest nonzero
            // value, 45 * 1.5e-5 = 6.75e-4, it still checks more than eight digits.
            EXPECT_NEAR(f.CompX(i, j), x, 1e-12) << what << ' ' << i << j;
            EXPECT_NEAR(f.CompY(i, j), y, 1e-12) << what << ' ' << i << j;
        }
    EXPECT_EQ(f.ValidVectorCount, 4) << what;
}

TEST(HeadlessStatistic, EveryKindWritesItsResult) {
    const double r2 = std::sqrt(2.0);
    struct Case {
        std::vector<std::string> kind; // with the viscosity for dissipation
        CollectionBuilder collection;
        double x, y;
    } cases[] = {
        {{"average"}, Uniform(), 2, 3},
        {{"stddev"}, Uniform(), r2, r2},
        {{"usvs"}, Uniform(), 1, 1},
        {{"uv"}, Uniform(), 1, 0},
        {{"tu"}, Uniform(), 1 / std::sqrt(13.0), 0},
        {{"dissipation", "1E-6"}, Uniform(), 0, 0},
        {{"dissipation", "1.5E-5"}, Linear(), 45 * 1.5e-5, 0},
    };
    for (const Case& c : cases) {
        // A new directory for each case, so a result left by an earlier kind cannot pass for this
        // one's.
        test::TempDir dir;
        std::string collection = dir.file("Serie.col"), result = dir.file("Ergebnis.krd");
        test::WriteBytes(collection, c.collection.bytes());
        std::vector<std::string> arguments{c.kind[0], collection, result};
        // The viscosity goes behind the result path: {"dissipation", "1E-6"} becomes dissipation,
        // collection, result, 1E-6. The other kinds have a single element, so nothing is appended.
        arguments.insert(arguments.end(), c.kind.begin() + 1, c.kind.end());
        Computed r = Statistic(arguments);
        // The last element tells the two dissipation cases apart, 1E-6 and 1.5E-5; the first would
        // name both alike.
        std::string what = c.kind.back();
        EXPECT_EQ(r.code, headless::RunSucceeded) << what;
        EXPECT_EQ(r.err, "") << what;
        ASSERT_TRUE(std::filesystem::exists(result)) << what;
        ExpectEveryPoint(result, c.x, c.y, what);
    }
}

TEST(HeadlessStatistic, BoxesArePrintedAndAnsweredAsInRun) {
    test::TempDir dir;
    std::string foreign = dir.file("Fremd.col"), result = dir.file("Ergebnis.krd");
    test::WriteBytes(foreign, "keine Kollektion");
    const std::string box = "MSGBOX Marovane - Fehler | Dies ist keine gültige COL-Datei! | Ok\n";
    // Yes is a button name the runner knows but this box does not offer, so the default button
    // answers and one line is added. A name it does not know at all ends in BadArguments instead,
    // as Vielleicht does further down.
    struct Case {
        std::vector<std::string> answer;
        std::string err;
    } cases[] = {
        {{}, box},
        {{"--answer", "Ok"}, box},
        {{"--answer", "Yes"},
         box + "marovane-headless: the box offers no such button; its default button answers\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"average", foreign, result};
        arguments.insert(arguments.end(), c.answer.begin(), c.answer.end());
        Computed r = Statistic(arguments);
        EXPECT_EQ(r.code, headless::RunFailed); // no result was saved
        EXPECT_EQ(r.err, c.err);
        EXPECT_FALSE(std::filesystem::exists(result));
    }
}

// A save that fails says why only in the log, which goes to Log.txt: stderr shows it too.
TEST(HeadlessStatistic, AFailedSavePrintsItsReason) {
    test::TempDir dir;
    std::string collection = dir.file("Serie.col");
    test::WriteBytes(collection, Uniform().bytes());
    // A regular file where the second case needs a directory: nothing can be created beneath it,
    // which gives the path error. The first case fails on its file format.
    test::WriteBytes(dir.file("Datei"), "");
    struct Case {
        std::string result, reason;
    } cases[] = {
        {dir.file("Ergebnis.txt"), "!!! FEHLER !!!\n    Unbekanntes Dateiformat!\n"},
        {dir.file("Datei/Ergebnis.krd"),
         "!!! FEHLER !!!\n    Die aktuelle Datei kann nicht gespeichert werden, da beim Öffnen "
         "folgender Fehler aufgetreten ist:\n    Pfad nicht gefunden   (Fehler-Nr. 76)\n"},
    };
    for (const Case& c : cases) {
        Computed r = Statistic({"average", collection, c.result});
        EXPECT_EQ(r.code, headless::RunFailed) << c.result;
        // The log is shown from the line announcing the save, path included; the reason follows
        // directly, with no line break of its own in between.
        EXPECT_EQ(r.err, "marovane-headless: no statistic saved; the log says:\nDatei speichern "
                         "unter '" +
                             c.result + "'... " + c.reason)
            << c.result;
        EXPECT_FALSE(std::filesystem::exists(c.result)) << c.result;
    }
}

TEST(HeadlessStatistic, WritesTheLogPiecesOnRequest) {
    test::TempDir dir;
    std::string collection = dir.file("Serie.col"), result = dir.file("Ergebnis.krd");
    std::string pieces = dir.file("pieces.jsonl");
    test::WriteBytes(collection, Uniform().bytes());
    Computed r = Statistic({"average", collection, result, "--pieces", pieces});
    EXPECT_EQ(r.code, headless::RunSucceeded);
    EXPECT_EQ(r.err, "");
    // One JSON object per line for each piece, in the order logged. The text keeps its line end as
    // the escapes \r\n, and the formatting goes along: the announcement is bold and black, the
    // closing word plain and green.
    EXPECT_EQ(test::ReadBytes(pieces),
              "{\"text\": \"Datei speichern unter '" + result +
                  "'... \", \"bold\": true, \"italic\": false, \"size\": 10, \"color\": [0, 0, "
                  "0]}\n{\"text\": \"fertig\\r\\n\", \"bold\": false, \"italic\": false, "
                  "\"size\": 10, \"color\": [0, 200, 0]}\n");
}

TEST(HeadlessStatistic, BadArgumentsGiveExitCode2) {
    test::TempDir dir;
    // The collection exists and is readable, so only the arguments can cause the refusal.
    std::string collection = dir.file("Serie.col"), result = dir.file("Ergebnis.krd");
    test::WriteBytes(collection, Uniform().bytes());
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{}, "KIND, COLLECTION and RESULT are needed"},
        {{"average", collection}, "KIND, COLLECTION and RESULT are needed"},
        {{"median", collection, result}, "unknown statistic \"median\""},
        {{"average", collection, result, "1E-6"}, "only dissipation takes a VISCOSITY"},
        {{"dissipation", collection, result}, "dissipation needs the VISCOSITY (m^2/s)"},
        {{"dissipation", collection, result, "0"},
         "the VISCOSITY must be greater than 0, not \"0\""},
        {{"dissipation", collection, result, "-1E-6"},
         "the VISCOSITY must be greater than 0, not \"-1E-6\""},
        {{"dissipation", collection, result, "Wasser"},
         "the VISCOSITY must be greater than 0, not \"Wasser\""},
        {{"dissipation", collection, result, "1E-6", "2"}, "too many arguments"},
        {{"average", collection, result, "--answer"}, "--answer needs a value"},
        {{"average", collection, result, "--pieces"}, "--pieces needs a value"},
        {{"average", collection, result, "--answer", "Vielleicht"},
         "unknown button \"Vielleicht\""},
    };
    const std::string usage =
        "usage: marovane-headless statistic KIND COLLECTION RESULT [VISCOSITY] [--answer "
        "BUTTON]... [--pieces OUT.jsonl]\n"
        "       KIND: average, stddev, usvs, uv, tu, dissipation; VISCOSITY (m^2/s, greater than "
        "0) for dissipation only\n";
    for (const Case& c : cases) {
        Computed r = Statistic(c.arguments);
        EXPECT_EQ(r.code, headless::BadArguments) << c.message;
        EXPECT_EQ(r.err,
                  "marovane-headless: " + c.message + "\n" + usage + headless::ExitStatusUsage);
    }
    // The cases share both paths, so one look after the loop covers them all: a refused call
    // creates no result and leaves the collection as it was. Uniform() builds the same bytes again
    // for the comparison.
    EXPECT_FALSE(std::filesystem::exists(result));
    EXPECT_EQ(test::ReadBytes(collection), Uniform().bytes());
}

TEST(HeadlessStatistic, AMisspelledVerbNamesTheStatisticVerbInTheUsage) {
    std::ostringstream err;
    EXPECT_EQ(headless::RunHeadless({"statistik", "average", "a.col", "a.krd"}, err),
              headless::BadArguments);
    // Cuts out the first line with its line end. Without a line end npos + 1 wraps to 0, and the
    // empty string fails the comparison.
    EXPECT_EQ(err.str().substr(0, err.str().find('\n') + 1),
              "marovane-headless: the first argument must be \"run\", \"remove\" or "
              "\"statistic\"\n");
    // Seven spaces, the width of "usage: ", because the statistic line is a later line of the
    // common usage.
    EXPECT_NE(err.str().find("\n       marovane-headless statistic KIND COLLECTION RESULT "
                             "[VISCOSITY] [--answer BUTTON]... [--pieces OUT.jsonl]\n"),
              std::string::npos);
}

} // namespace
} // namespace marovane

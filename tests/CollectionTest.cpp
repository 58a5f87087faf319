/*
 * Checks how fields are appended to a collection file and read back from it. The append tests fill
 * the program's field, call CollectVectorField and compare the file byte for byte with what
 * CollectionBuilder makes of the same field, along with the log text and the problem flags. The
 * reader tests go the other way: CollectionBuilder writes the file and CollectionReader must
 * return its values. Full disks are imitated by a lowered file-size limit, which applies to the
 * whole process and so has to be lifted before other files are written.
 */
#include "statistics/Collection.h"
#include "fields/system/CodePage.h"
#include "statistics/CollectCommand.h"
#include "tests/CollectionBuilder.h"
#include "tests/SyntheticField.h"
#include "tests/TestSupport.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <vector>

namespace marovane {
namespace {

using test::CollectionBuilder;
using test::Raw;

// Lowers the file-size limit, so that writes fail as on a full disk, until restored.
class FileSizeLimit {
  public:
    // Saves the current limit before lowering it, so that restore can bring it back.
    explicit FileSizeLimit(rlim_t bytes) {
        // A write beyond the limit raises this signal, which by default ends the process. Ignored,
        // it lets the write fail with an error the program can handle. The signal stays ignored
        // after the limit is restored.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        // Only the soft limit is lowered. The hard limit stays, because without it an ordinary
        // process could not raise the soft limit again.
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Setting the saved limit a second time changes nothing, so a test may call restore early and
    // still leave the scope normally.
    ~FileSizeLimit() { restore(); }
    void restore() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

  private:
    rlimit saved_{};
};

// A field whose statuses come from a picture (row 1 first) and whose values depend on `seed`.
void MakeField(VectorField& f, const std::vector<std::string>& picture, double seed,
               const std::string& path = "/daten/serie/feld.krd") {
    // The first row gives the width, so the picture needs at least one row and all rows the same
    // length.
    int columns = int(picture[0].size()), rows = int(picture.size());
    test::FillField(
        f, columns, rows,
        [&](int i, int j) {
            // With seed 1 the point (2, 1) gets the components 1 + 2 + 0.1 = 3.1 and -1 * 2 + 1 =
            // -1, so swapped indices or components show up in the bytes.
            return test::PointValue{seed + i + j / 10.0, -seed * i + j,
                                    test::PictureStatus(picture, i, j)};
        },
        0.5 + seed, 0.25);
    f.FieldFilePath = path;
}

// The entry bytes the field must give, built from the layout.
CollectionBuilder Expected(const VectorField& f) {
    // Takes the corners from the first and last grid positions and counts a point as valid when
    // its status is above 0.
    CollectionBuilder b(f.ColumnCount, f.RowCount);
    b.firstX = f.PosX(1);
    b.lastX = f.PosX(f.ColumnCount);
    b.firstY = f.PosY(1);
    b.lastY = f.PosY(f.RowCount);
    b.add([&](int i, int j) { return f.CompX(i, j); }, [&](int i, int j) { return f.CompY(i, j); },
          [&](int i, int j) { return f.VecStatus(i, j) > 0; });
    // Replaces the name "Feld1.krd" that add has given the entry.
    b.entries.back().source = f.FieldFilePath;
    return b;
}

// Ends without a line break, because the log goes on with the result on the same line.
std::string Title(const std::string& path) {
    return "Vektorfeld für Statistik sammeln in '" + path + "'... ";
}

// count is the number of entries after the append, not the number just added.
std::string Collected(const std::string& path, int count) {
    return "fertig\r\n    Zahl der in der Kollektion '" + path +
           "' gesammelten Dateien: " + std::to_string(count) + "\r\n";
}

// A record takes 128 bytes for the name, 16 per point and points / 8 + 1 for the mask. The 3 x 2
// grid gives 128 + 96 + 1 = 225 and the 4 x 2 grid 128 + 128 + 2 = 258. In the first mask the bits
// 0, 2, 4 and 5 add up to 1 + 4 + 16 + 32 = 53, which is 0x35. In the second, 8 valid points fill
// one byte and the spare byte stays 0.
TEST(Collection, WorkedRecordLengthsAreByteExact) {
    struct Case {
        std::vector<std::string> picture;
        std::int64_t recordLength;
        std::string mask;
    };
    // Bits run column fastest from bit 0: "1.2" / "-34" sets bits 0, 2, 4 and 5.
    const Case cases[] = {
        {{"1.2", "-34"}, 225, std::string("\x35", 1)},
        {{"1111", "2345"}, 258, std::string("\xFF\x00", 2)},
    };
    for (const Case& c : cases) {
        test::Fixture fx;
        MakeField(fx.program.field, c.picture, 1);
        std::string path = fx.dir.file("Statistik.col");
        CollectVectorField(fx.program, path);
        const VectorField& f = fx.program.field;
        EXPECT_EQ(RecordLength(f.ColumnCount, f.RowCount), c.recordLength);
        std::string bytes = test::ReadBytes(path);
        ASSERT_EQ(bytes.size(), std::size_t(75 + c.recordLength));
        EXPECT_EQ(bytes, Expected(f).bytes());
        // The mask closes the record, so it is compared with the last bytes of the file.
        EXPECT_EQ(bytes.substr(std::size_t(75 + c.recordLength) - c.mask.size()), c.mask);
        EXPECT_EQ(fx.log(), Title(path) + Collected(path, 1));
        EXPECT_FALSE(fx.program.run.RunHadProblems);
    }
}

TEST(Collection, SecondFieldIsAppendedAndTheHeaderKeepsTheFirstCorners) {
    test::Fixture fx;
    std::string path = fx.dir.file("Statistik.col");
    MakeField(fx.program.field, {"1.2", "-34"}, 1, "/daten/a.krd");
    CollectVectorField(fx.program, path);
    CollectionBuilder expected = Expected(fx.program.field);
    MakeField(fx.program.field, {"...", "111"}, 7, "/daten/b.krd"); // other coordinates
    CollectVectorField(fx.program, path);
    // Takes over only the entry. The corners of the second field are dropped, as the header must
    // still hold those of the first.
    expected.entries.push_back(Expected(fx.program.field).entries[0]);
    EXPECT_EQ(test::ReadBytes(path), expected.bytes());
    EXPECT_EQ(fx.log(), Title(path) + Collected(path, 1) + Title(path) + Collected(path, 2));
}

// The stored grid is 3 x 2, so one case differs in columns and the other in rows. An existing
// empty file is refused like a foreign one and not filled as a new collection. A refusal marks the
// run as having problems but does not stop it.
TEST(Collection, ForeignFileOrOtherGridIsRefusedAndLeftUnchanged) {
    CollectionBuilder existing(3, 2);
    existing.add([](int, int) { return 1.0; }, [](int, int) { return 2.0; },
                 [](int, int) { return true; });
    std::string foreign = existing.bytes();
    // One letter in the other case is enough for the file to count as foreign.
    foreign[0] = 'k';
    const std::string NotOurs = "    COL-Datei ist nicht von Marovane!\r\n";
    const std::string OtherGrid = "    Anzahl der Vektoren stimmt nicht überein!\r\n";
    struct Case {
        std::string bytes;
        std::vector<std::string> picture;
        std::string line;
    };
    const Case cases[] = {
        {existing.bytes(), {"1111", "1111"}, OtherGrid},
        {existing.bytes(), {"111", "111", "111"}, OtherGrid},
        {"", {"111", "111"}, NotOurs},
        {foreign, {"111", "111"}, NotOurs},
        {"Kalmorind", {"111", "111"}, NotOurs},
    };
    for (const Case& c : cases) {
        test::Fixture fx;
        std::string path = fx.dir.file("Statistik.col");
        test::WriteBytes(path, c.bytes);
        MakeField(fx.program.field, c.picture, 1);
        CollectVectorField(fx.program, path);
        EXPECT_EQ(fx.log(), Title(path) + "!!! FEHLER !!!\r\n" + c.line);
        EXPECT_EQ(test::ReadBytes(path), c.bytes);
        EXPECT_TRUE(fx.program.run.RunHadProblems);
        EXPECT_FALSE(fx.program.run.StopRun);
    }
}

// Lengths are counted in characters, not UTF-8 bytes: "Ströme.krd" has 10 characters in 11 bytes.
// A name of 127 gets one blank and one of 128 is kept. One of 200 keeps its last 125 characters
// behind "...", which again makes 128.
TEST(Collection, SourceNameIsPaddedKeptOrShortenedTo128Characters) {
    std::string folder = "/daten/";
    auto pathOf = [&](int length, const std::string& tail) {
        return folder +
               std::string(std::size_t(length - CharCount(folder) - CharCount(tail)), 'x') + tail;
    };
    struct Case {
        std::string path;
        std::string stored; // Windows-1252 bytes
    };
    std::string p127 = pathOf(127, ".krd"), p128 = pathOf(128, ".krd");
    std::string p200 = pathOf(200, "Ströme.krd");
    const Case cases[] = {
        {p127, p127 + " "},
        {p128, p128},
        {p200, "..." + Utf8ToCp1252(RightChars(p200, 125))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharCount(SourceNameField(c.path)), 128);
        test::Fixture fx;
        MakeField(fx.program.field, {"11"}, 1, c.path);
        std::string file = fx.dir.file("Statistik.col");
        CollectVectorField(fx.program, file);
        // The name opens the record, so in the first entry it starts right behind the 75 header
        // bytes.
        EXPECT_EQ(test::ReadBytes(file).substr(75, 128), c.stored);
    }
}

// The check on the outer folder would catch even a partly created path.
TEST(Collection, MissingFolderIsAnOpenFailureAndNoFolderIsCreated) {
    test::Fixture fx;
    MakeField(fx.program.field, {"11"}, 1);
    std::string path = fx.dir.file("fehlt/auch/Statistik.col");
    CollectVectorField(fx.program, path);
    EXPECT_EQ(fx.log(), Title(path) +
                            "!!! FEHLER !!!\r\n    Die aktuelle Datei kann nicht gespeichert "
                            "werden, da beim Öffnen folgender Fehler aufgetreten ist:\r\n    Pfad "
                            "nicht gefunden   (Fehler-Nr. 76)\r\n");
    EXPECT_FALSE(std::filesystem::exists(fx.dir.file("fehlt")));
    EXPECT_TRUE(fx.program.run.RunHadProblems);
}

// The file holds 29 bytes of magic and 2 of version. It passes as a collection, and the next
// header value is then read past the end. The log uses the wording for write failures although the
// error comes from reading.
TEST(Collection, TruncatedHeaderIsReportedAsAWriteFailure) {
    test::Fixture fx;
    std::string path = fx.dir.file("Statistik.col");
    std::string bytes = std::string(CollectionMagic) + Raw(std::int16_t(1));
    test::WriteBytes(path, bytes);
    MakeField(fx.program.field, {"11"}, 1);
    CollectVectorField(fx.program, path);
    EXPECT_EQ(fx.log(), Title(path) + "!!! FEHLER !!!\r\n    Die Datei '" + path +
                            "' kann nicht gespeichert werden, da während des Schreibens "
                            "folgender Fehler aufgetreten ist:\r\n    Einlesen hinter Dateiende  "
                            " (Fehler-Nr. 62)\r\n");
    EXPECT_EQ(test::ReadBytes(path), bytes);
}

// The first entry ends at 75 + 225 = 300, so with the limit at 400 only 100 bytes of the second
// can be written. The count in the header must still say 1 afterwards. The next append then starts
// at 300 again and overwrites the partial entry.
TEST(Collection, FailedAppendLosesNoEntryAndTheNextAppendTakesItsPlace) {
    test::Fixture fx;
    std::string path = fx.dir.file("Statistik.col");
    MakeField(fx.program.field, {"1.2", "-34"}, 1, "/daten/a.krd");
    CollectVectorField(fx.program, path);
    CollectionBuilder expected = Expected(fx.program.field);
    std::string first = test::ReadBytes(path);
    MakeField(fx.program.field, {"111", "111"}, 2, "/daten/b.krd");
    // Cancel gives up the append and sets StopRun. The later call for c.krd still appends, so
    // CollectVectorField itself does not depend on that flag.
    fx.ui.boxAnswers.push_back(ui::Answer::Cancel);
    {
        FileSizeLimit limit(400); // the second entry would end at 525
        CollectVectorField(fx.program, path);
    }
    ASSERT_EQ(fx.ui.boxes.size(), 1u);
    EXPECT_EQ(fx.ui.boxes[0].title, "Marovane  -  Fehler beim Schreiben");
    EXPECT_EQ(
        fx.ui.boxes[0].text,
        "Fehler: Der Datenträger ist voll!\nVersuchen Sie mehr Speicherplatz frei zu machen!");
    EXPECT_TRUE(fx.program.run.StopRun);
    EXPECT_TRUE(fx.program.run.RunHadProblems);
    EXPECT_EQ(fx.log(), Title(path) + Collected(path, 1) + Title(path) +
                            "!!! FEHLER !!!\r\n    Die Datei '" + path +
                            "' kann nicht gespeichert werden, da während des Schreibens "
                            "folgender Fehler aufgetreten ist:\r\n    Datenträger voll   "
                            "(Fehler-Nr. 61)\r\n");
    std::string afterFailure = test::ReadBytes(path);
    // The compared part includes the header, so this also shows that the count was not raised.
    EXPECT_EQ(afterFailure.substr(0, first.size()), first); // still one complete entry
    EXPECT_GT(afterFailure.size(), first.size());           // a partial entry lies behind it

    MakeField(fx.program.field, {"1..", "..1"}, 3, "/daten/c.krd");
    CollectVectorField(fx.program, path);
    // Only c.krd joins the expected file; b.krd must leave no trace.
    expected.entries.push_back(Expected(fx.program.field).entries[0]);
    EXPECT_EQ(test::ReadBytes(path), expected.bytes());
}

TEST(Collection, RetryAfterSpaceWasFreedCompletesTheAppend) {
    test::Fixture fx;
    std::string path = fx.dir.file("Statistik.col");
    MakeField(fx.program.field, {"11", "11"}, 1);
    // The limit lies inside the name of the first entry: the whole file would take 75 + 128 + 64 +
    // 1 = 268 bytes.
    FileSizeLimit limit(100);
    fx.ui.boxAnswers.push_back([&](const ui::MessageBoxRequest&) {
        // The limit has to be lifted before Retry is returned, or the repeated write would fail
        // again and ask once more.
        limit.restore();
        return ui::Answer::Retry;
    });
    CollectVectorField(fx.program, path);
    EXPECT_EQ(fx.ui.boxes.size(), 1u);
    EXPECT_EQ(test::ReadBytes(path), Expected(fx.program.field).bytes());
    EXPECT_EQ(fx.log(), Title(path) + Collected(path, 1));
    EXPECT_FALSE(fx.program.run.StopRun);
}

// Entry numbers start at 1, so entry 2 is the one built with k = 1. Its first value is 100 + 1 +
// 10 = 111 and its last, at point (2, 3), is 100 + 2 + 30 = 132. Only column 1 is valid there.
// Entry 3 is read before entry 2 to show that seekEntry also goes backwards.
TEST(Collection, ReaderReachesEveryEntryInAnyOrder) {
    test::TempDir dir;
    CollectionBuilder b(2, 3);
    for (int k = 0; k < 3; ++k)
        b.add([&](int i, int j) { return k * 100.0 + i + 10 * j; }, [](int, int) { return 0.0; },
              [&](int i, int) { return i == 1 || k == 2; });
    b.entries[2].source = "/daten/Größe.krd";
    std::string path = dir.file("c.col");
    test::WriteBytes(path, b.bytes());

    CollectionReader reader(path);
    ASSERT_TRUE(reader.readMagic());
    CollectionHeader header = reader.readHeader();
    EXPECT_EQ(header.entryCount, 3);
    EXPECT_EQ(header.recordLength(), 128 + 96 + 1);
    RequireReadableCollection(header, reader.length());
    reader.seekEntry(header.recordLength(), 3);
    // The name has 16 characters, so 112 blanks fill it up to 128. The reader returns it with this
    // padding and in UTF-8.
    EXPECT_EQ(reader.readSourceName(), "/daten/Größe.krd" + std::string(112, ' '));
    reader.seekEntry(header.recordLength(), 2);
    double u[6], v[6];
    ValidMask mask(2, 3);
    reader.readEntry(u, v, 6, mask);
    EXPECT_EQ(u[0], 111);
    EXPECT_EQ(u[5], 132); // point (2, 3)
    EXPECT_TRUE(mask.isSet(1, 3));
    EXPECT_FALSE(mask.isSet(2, 3));
}

TEST(Collection, ReaderReadsLargeEntriesWholeAndRefusesACutOne) {
    // 100 x 50 points: each component block is larger than the reader's buffer, so entries go
    // partly through the buffer and partly straight into the arrays.
    test::TempDir dir;
    // 5000 points make 40000 bytes per component and a mask of 5000 / 8 + 1 = 626 bytes. The byte
    // cut off below is the spare one that holds no point, and the entry must be refused all the
    // same.
    CollectionBuilder b(100, 50);
    for (int k = 0; k < 3; ++k)
        b.add([&](int i, int j) { return k + i * 1e-3 + j; },
              [&](int i, int j) { return -k * i * j; },
              [&](int i, int j) { return (i + j + k) % 4 != 0; });
    std::string bytes = b.bytes();
    std::string path = dir.file("c.col");
    test::WriteBytes(path, bytes.substr(0, bytes.size() - 1)); // the last mask byte is missing

    CollectionReader reader(path);
    ASSERT_TRUE(reader.readMagic());
    const CollectionHeader header = reader.readHeader();
    std::vector<double> u(5000), v(5000);
    ValidMask mask(100, 50);
    // No seek is needed: readHeader leaves the reader at the first entry, and readEntry leaves it
    // at the next one.
    for (int k = 0; k < 2; ++k) {
        reader.readEntry(u.data(), v.data(), u.size(), mask);
        EXPECT_EQ(u, b.entries[std::size_t(k)].u) << k;
        EXPECT_EQ(v, b.entries[std::size_t(k)].v) << k;
        // A single index into the mask counts from 0 in storage order, unlike the pair of 1-based
        // indices used elsewhere.
        for (std::size_t p = 0; p < u.size(); ++p)
            ASSERT_EQ(mask.isSet(std::int64_t(p)), b.entries[std::size_t(k)].valid[p]) << k;
    }
    try {
        reader.readEntry(u.data(), v.data(), u.size(), mask);
        FAIL() << "the cut entry was read";
    } catch (const RunError& error) {
        EXPECT_EQ(error.number(), ErrPastEndOfFile);
    }
    // u still holds entry 2 from the last pass of the loop, so the missing byte must be noticed
    // before the arrays are touched.
    EXPECT_EQ(u, b.entries[1].u);               // nothing of the cut entry was read
    reader.seekEntry(header.recordLength(), 2); // the reader still works
    reader.readEntry(u.data(), v.data(), u.size(), mask);
    EXPECT_EQ(v, b.entries[1].v);
}

} // namespace
} // namespace marovane

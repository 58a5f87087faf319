/*
 * Checks how a DAT file is split into items and how LoadVectorField turns it into a grid of
 * vectors. The splitting tests drive DatItemReader directly; the others write a file from a
 * DatBuilder or from raw bytes, load it, and compare program.field and the exact log text. Tests
 * with several rows load into the same program again and again, so they clear AbortFile before
 * each load, and also the log where the whole text is compared.
 */
#include "fields/files/DatFile.h"
#include "fields/Reports.h"
#include "fields/files/FieldLoader.h"
#include "fields/system/FileIo.h"
#include "tests/DatBuilder.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

namespace marovane {
namespace {

using test::DatBuilder;

// Composes the log expected when a run-time error breaks off a load. The description comes from
// ErrorDescription, so the test rows need to name just the error number.
std::string ReadErrorLog(const std::string& title, int number) {
    return title + ErrorMarker +
           "    Während des Einlesens dieser Datei ist folgender Fehler aufgetreten:\r\n" + "    " +
           ErrorDescription(number) + "   (Fehler-Nr. " + std::to_string(number) + ")\r\n" +
           AbortLine;
}

struct DatLoad : testing::Test, test::Fixture {
    std::string path = dir.file("feld.dat");
    // Built from path, so it must stay declared after it: members are initialised in order of
    // declaration. Expected logs begin with this text.
    std::string title = "Orginaldatei '" + path + "' einladen... ";

    void load(const DatBuilder& dat) { load(dat.bytes()); }
    // Takes bytes that a DatBuilder would not write, such as a header cut short or binary data.
    void load(const std::string& bytes) {
        test::WriteBytes(path, bytes);
        LoadVectorField(program, path);
    }
};

TEST(DatItemReader, SplitsAtCommasAndLineEndsAndHonoursQuotes) {
    struct Case {
        const char* text;
        std::vector<std::string> items;
    };
    // The rows fix these rules: leading blanks go but trailing ones stay, and a tab is no blank. A
    // quote counts only at the start of an item; it then protects commas and line ends, and text
    // after the closing quote is dropped up to the separator. CR, LF and CR LF each end an item,
    // two separators in a row give an empty one, and a final line end adds none.
    const Case cases[] = {
        {"a,b\r\nc", {"a", "b", "c"}},
        {"   lead  ,x", {"lead  ", "x"}},
        {"\"q,1\" dropped,n\r\n", {"q,1", "n"}},
        {"\"two\r\nlines\"\r\nz", {"two\r\nlines", "z"}},
        {"x\ry\nz\r\n", {"x", "y", "z"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"\tt 1", {"\tt 1"}},
        {"say \"hi\"", {"say \"hi\""}},
        {"\"open", {"open"}},
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        test::WriteBytes(dir.file("items.txt"), c.text);
        InputFile file(dir.file("items.txt"));
        DatItemReader reader(file);
        std::vector<std::string> items;
        // atEnd() has to be asked first, because next() throws once no item is left.
        while (!reader.atEnd())
            items.push_back(reader.next());
        EXPECT_EQ(items, c.items) << c.text;
    }
}

TEST(DatItemReader, ReadingPastTheLastItemIsError62) {
    test::TempDir dir;
    // The blanks after the line end do not make a second item, so the next read already runs past
    // the end.
    test::WriteBytes(dir.file("items.txt"), "only\r\n   ");
    InputFile file(dir.file("items.txt"));
    DatItemReader reader(file);
    EXPECT_EQ(reader.next(), "only");
    try {
        reader.next();
        FAIL() << "no error";
    } catch (const RunError& error) {
        EXPECT_EQ(error.number(), ErrPastEndOfFile);
    }
}

TEST_F(DatLoad, DerivesTheGridFromImageWindowAndStep) {
    struct Case {
        const char *image, *window, *step;
        int originX, originY, columns, rows;
    };
    // The points start half a window from the edge, raised to a multiple of the step, and y runs
    // down from the image height. For 100 pixels with window 64 and step 8 the columns lie at 32,
    // 40, 48, 56 and 64; a sixth at 72 would reach to 104. With window 10 and step 16, half a
    // window is 5, so the first point is at 16.
    const Case cases[] = {
        {"1280 x 1024", "32 x 32", "16 x 16", 16, 1008, 79, 63},
        {"1280x1024", "32x32", "16x16", 16, 1008, 79, 63},
        {"100 x 100", "64 x 64", "8 x 8", 32, 68, 5, 5},
        {"100 x 100", "10 x 10", "16 x 16", 16, 84, 5, 5},
        {"2449 x 2049", "2 x 2", "1 x 1", 1, 2048, 2448, 2048}, // step 1 of a 5-megapixel camera
    };
    for (const auto& c : cases) {
        DatBuilder dat;
        dat.items[7] = std::string("Bildgröße: ") + c.image;
        dat.items[8] = std::string("Interrogation Window: ") + c.window;
        dat.items[9] = std::string("Gitterabstand: ") + c.step;
        program.run.AbortFile = false;
        load(dat);
        const VectorField& f = program.field;
        SCOPED_TRACE(c.image + std::string(" / ") + c.window + " / " + c.step);
        EXPECT_FALSE(program.run.AbortFile);
        EXPECT_EQ(f.GridOriginX, c.originX);
        EXPECT_EQ(f.GridOriginY, c.originY);
        EXPECT_EQ(f.ColumnCount, c.columns);
        EXPECT_EQ(f.RowCount, c.rows);
        EXPECT_EQ(f.GridPointCount, c.columns * c.rows);
        // The arrays must have the size of the new grid, not that of the row loaded before.
        EXPECT_EQ(f.VecStatus.columns(), c.columns);
        EXPECT_EQ(f.PosY.size(), c.rows);
    }
}

TEST_F(DatLoad, TakesTheHeaderIntoTheFieldAndPlacesPositionsInMm) {
    DatBuilder dat;
    dat.items[10] = "Maßstab: 20.5"; // halves to even: 20
    dat.items[12] = "Anzahl Vektoren: 1234";
    // With origin (16, 1008) and step 16 this is point (2, 2): (32 - 16) / 16 + 1 and (1008 - 992)
    // / 16 + 1.
    dat.vector(32, 992, 1.25, -0.5);
    // A value set before the load, to show below that loading leaves this setting alone.
    program.field.PaletteAux = 7;
    load(dat);
    const VectorField& f = program.field;
    EXPECT_EQ(log(), title + "fertig\r\n");
    EXPECT_EQ(f.HeaderText(1), "12.03.2004 10:11:12");
    EXPECT_EQ(f.HeaderText(2), "Müller PIV");
    // The blanks on both sides of the value in the header line are gone.
    EXPECT_EQ(f.HeaderText(3), "50 mm");
    EXPECT_EQ(f.HeaderText(4), "Nd:YAG");
    EXPECT_EQ(f.HeaderText(7), "Kanal");
    EXPECT_EQ(f.ImageWidth, 1280);
    EXPECT_EQ(f.ImageHeight, 1024);
    EXPECT_EQ(f.InterrogationWidth, 32);
    EXPECT_EQ(f.GridStepY, 16);
    EXPECT_EQ(f.PixelScale, 20);
    EXPECT_EQ(f.PulseDelay, 50);
    EXPECT_EQ(f.ValidVectorCount, 1234); // the header's number, not a count
    EXPECT_EQ(f.FieldComment, "");
    EXPECT_EQ(f.PaletteAux, 7);
    EXPECT_DOUBLE_EQ(f.PosX(1), 8.0); // 16 px / 20 * 10
    EXPECT_DOUBLE_EQ(f.PosX(79), 632.0);
    EXPECT_DOUBLE_EQ(f.PosY(1), 504.0); // falls from row 1 on
    EXPECT_DOUBLE_EQ(f.PosY(2), 496.0);
    EXPECT_EQ(f.VecStatus(2, 2), StatusValid);
    EXPECT_DOUBLE_EQ(f.CompX(2, 2), 1.25);
    EXPECT_DOUBLE_EQ(f.CompY(2, 2), -0.5);
    // A grid point without a data line stays invalid, with zero components.
    EXPECT_EQ(f.VecStatus(1, 1), StatusInvalid);
    EXPECT_EQ(f.CompX(1, 1), 0.0);
}

TEST_F(DatLoad, RoundsPixelPositionsToGridPointsHalvesToEven) {
    struct Case {
        double x, y;
        int column, row;
    };
    const Case cases[] = {
        {16 + 7.5, 1008, 1, 1}, // round(7.5) = 8, 8 \ 16 = 0
        {16 + 8.5, 1008, 1, 1}, // round(8.5) = 8
        {16 + 24, 1008, 2, 1},
        {16 + 15.5, 1008 - 15.5, 2, 2}, // round(15.5) = 16; round(992.5) = 992
        {1264, 16, 79, 63},
    };
    DatBuilder dat;
    for (std::size_t k = 0; k < std::size(cases); ++k)
        dat.vector(cases[k].x, cases[k].y, double(k + 1), -double(k + 1));
    load(dat);
    ASSERT_FALSE(program.run.AbortFile) << log();
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        EXPECT_EQ(program.field.VecStatus(c.column, c.row), StatusValid) << c.x << " " << c.y;
        if (k != 0) { // the second item overwrote the first one at the same point
            EXPECT_DOUBLE_EQ(program.field.CompX(c.column, c.row), double(k + 1)) << c.x;
        }
    }
    EXPECT_DOUBLE_EQ(program.field.CompY(1, 1), -2.0);
}

TEST_F(DatLoad, FormatErrorsAreLoggedAndAbortTheFile) {
    struct Case {
        const char* name;
        int item;
        const char* value;
        const char* text;
    };
    const Case cases[] = {
        {"other letter case", 0, "date and time: 12.03.2004",
         "    Ungültiges Dateiformat: Nicht von Orvel!\r\n"},
        {"no blank after colon", 0, "Date and time:12.03.2004",
         "    Ungültiges Dateiformat: Nicht von Orvel!\r\n"},
        {"window too wide", 8, "Interrogation Window: 120 x 32",
         "    Interrogation Window zu breit!\r\n"},
        {"window too high", 8, "Interrogation Window: 32 x 120",
         "    Interrogation Window zu hoch!\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DatBuilder dat;
        // Shrinks the image so that a window side of 120 exceeds it. This stands before the row's
        // own change, which may replace another item.
        dat.items[7] = "Bildgröße: 100 x 100";
        dat.items[c.item] = c.value;
        program.log.clear();
        program.run.AbortFile = false;
        load(dat);
        EXPECT_EQ(log(), title + ErrorMarker + c.text + AbortLine);
        ASSERT_EQ(program.log.pieces().size(), 4u); // title, marker, text, abort line
        EXPECT_TRUE(program.run.AbortFile);
    }
}

TEST_F(DatLoad, BinaryGarbageIsNotFromOrvel) {
    std::string garbage;
    // 7919 is odd, so 256 steps in a row yield every byte value once, including zero, quotes and
    // line ends; the 4096 bytes repeat that 16 times.
    for (int k = 0; k < 4096; ++k)
        garbage += char((k * 7919 + 13) % 256);
    load(garbage);
    EXPECT_EQ(log(),
              title + ErrorMarker + "    Ungültiges Dateiformat: Nicht von Orvel!\r\n" + AbortLine);
    EXPECT_TRUE(program.run.AbortFile);
}

TEST_F(DatLoad, RunTimeErrorsGoToTheReadErrorReport) {
    constexpr int DataLine = -1;
    struct Change {
        int item; // index into the header, or DataLine for a line after a good one
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<Change> changes;
        int error;
    };
    // Labels such as "Fenster" and "Gitter" get past the format check, so these items are read by
    // what follows the colon. An image of 4098 with window 2 and step 1 has 4097 points each way,
    // 16785409 in all, just over 2^24 = 16777216. The huge window leaves 100000001 columns by 63
    // rows, a product beyond 32 bits. In the last two rows, x 5000 leads to column 312 of 79 and y
    // -8 to row 64 of 63.
    const Case cases[] = {
        {"header item 5 without colon", {{4, "Medium Luft"}}, ErrOverflow},
        {"item 13 without colon", {{12, "Anzahl Vektoren 2"}}, ErrOverflow},
        {"no lower-case x", {{7, "Bildgröße: 1280 X 1024"}}, ErrOverflow},
        {"step 0", {{9, "Gitterabstand: 0 x 16"}}, ErrDivisionByZero},
        {"negative step", {{9, "Gitterabstand: 16 x -16"}}, ErrOverflow},
        {"number beyond 32 bits", {{7, "Bildgröße: 3000000000 x 1024"}}, ErrOverflow},
        {"pixel scale 0", {{10, "Maßstab: 0"}}, ErrDivisionByZero},
        {"no column fits", {{7, "Bildgröße: 0 x 1024"}, {8, "Fenster: 0 x 32"}}, ErrSubscript},
        {"grid beyond memory",
         {{7, "Bildgröße: 40000 x 40000"}, {8, "Fenster: 2 x 2"}, {9, "Gitter: 1 x 1"}},
         ErrOutOfMemory},
        {"one row and column beyond 2^24 points",
         {{7, "Bildgröße: 4098 x 4098"}, {8, "Fenster: 2 x 2"}, {9, "Gitter: 1 x 1"}},
         ErrOutOfMemory},
        {"tiny step under a huge window",
         {{7, "Bildgröße: 2100000000 x 1024"},
          {8, "Fenster: 2000000000 x 32"},
          {9, "Gitter: 1 x 16"}},
         ErrOutOfMemory},
        {"item with seven tokens", {{DataLine, "16 1008 1 2 3 4 5"}}, ErrOverflow},
        {"empty line among the data", {{DataLine, ""}}, ErrOverflow},
        {"column outside the grid", {{DataLine, "5000 1008 0 0 0 0 1 1"}}, ErrSubscript},
        {"row outside the grid", {{DataLine, "16 -8 0 0 0 0 1 1"}}, ErrSubscript},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DatBuilder dat;
        for (const Change& change : c.changes) {
            if (change.item == DataLine)
                dat.vector(16, 1008, 1, 1).data.push_back(change.text);
            else
                dat.items[change.item] = change.text;
        }
        program.log.clear();
        program.run.AbortFile = false;
        load(dat);
        EXPECT_EQ(log(), ReadErrorLog(title, c.error));
        EXPECT_TRUE(program.run.AbortFile);
    }
}

TEST_F(DatLoad, FileEndingBeforeItem16IsError62AndAHeaderAloneLoadsEmpty) {
    DatBuilder dat;
    std::string header = dat.bytes();
    // Cuts just before item 16, so the text ends with the line end of item 15 and the next read
    // finds nothing.
    load(header.substr(0, header.rfind("\"x y")));
    EXPECT_EQ(log(), ReadErrorLog(title, ErrPastEndOfFile));

    program.log.clear();
    program.run.AbortFile = false;
    load(dat);
    EXPECT_EQ(log(), title + "fertig\r\n");
    // The 2 comes from item 13 of the default header, although no data line follows.
    EXPECT_EQ(program.field.ValidVectorCount, 2);
    EXPECT_EQ(program.field.VecStatus(1, 1), StatusInvalid);
}

} // namespace
} // namespace marovane

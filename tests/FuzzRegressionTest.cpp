// Inputs found by the fuzz targets in tests/fuzz (or built to show what they found), fed through
// the entry point the program uses, each with the exact report it must give. The files live in
// tests/fuzz/regressions, where the fuzz replay reads them too.
#include "fields/Reports.h"
#include "fields/files/BufferLoader.h"
#include "fields/files/FieldLoader.h"
#include "macro/Dispatch.h"
#include "macro/MacroFile.h"
#include "statistics/CollectCommand.h"
#include "statistics/CollectionViewer.h"
#include "statistics/StatisticsFrame.h"
#include "tests/SyntheticField.h"
#include "tests/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace marovane {
namespace {

std::string RegressionBytes(const std::string& name) {
    auto folder = std::filesystem::path(__FILE__).parent_path() / "fuzz" / "regressions";
    std::string bytes = test::ReadBytes((folder / name).string());
    EXPECT_FALSE(bytes.empty()) << "missing regression input " << name;
    return bytes;
}

enum class Entry { FieldLoad, BufferLoad, Collect, Average, Listing, Macro };

struct Case {
    const char* input; // under tests/fuzz/regressions
    Entry entry;
    // The error detail line of the log, the text of the message box (Average, Listing), or the
    // whole log of the macro's commands (Macro).
    const char* report;
    int columns = 0, rows = 0; // the current field's grid (Collect, Macro)
};

const std::string ReadErrorText =
    "    Während des Einlesens dieser Datei ist folgender Fehler aufgetreten:\r\n";

const Case Cases[] = {
    // Columns x rows x 20 bytes wrapped past 64 bits to 16, so the length check passed and the
    // loader tried to dimension a grid of 9 * 10^17 points.
    {"krd/grid-bytes-wrap.krd", Entry::FieldLoad,
     "    Einlesen hinter Dateiende   (Fehler-Nr. 62)\r\n"},
    // A 220-byte header claiming a grid one row and column beyond the 2^24 points of a field.
    {"dat/grid-beyond-memory.dat", Entry::FieldLoad,
     "    Nicht genügend Speicher   (Fehler-Nr. 7)\r\n"},
    {"dat/grid-beyond-memory.dat", Entry::BufferLoad,
     "    Nicht genügend Speicher   (Fehler-Nr. 7)\r\n"},
    // A count beyond the entries the file holds put the new entry behind the file's end; ten
    // million entries of a 1 x 1 grid grew the file to 1.4 GB.
    {"collect/count-of-ten-million.col", Entry::Collect,
     "    Einlesen hinter Dateiende   (Fehler-Nr. 62)\r\n", 1, 1},
    {"collect/count-beyond-file.col", Entry::Collect,
     "    Einlesen hinter Dateiende   (Fehler-Nr. 62)\r\n", 4, 2},
    // 16 nx ny overflowed 64 bits before it was compared with the format's range.
    {"statistics/grid-beyond-64-bits.col", Entry::Average,
     "Fehler beim Einlesen der Kollektion! Folgender Fehler ist aufgetreten:\n\nÜberlauf   "
     "(Fehler-Nr. 6)"},
    // A grid of -4 x 2 made the record 0 bytes long: every entry lay at offset 75, and the
    // listing reopened the file for each of the million entries the count claimed.
    {"viewer/negative-grid.col", Entry::Listing,
     "Beim Einlesen der Kollektion ist der folgende Fehler aufgetreten:\n\nIndex außerhalb des "
     "gültigen Bereichs   (Fehler-Nr. 9)\n"},
    // A fault search whose window half-width lay near -2^31: the window's edge overflowed and the
    // search read the grid at negative indices. Such a window holds no neighbour, so every vector
    // lacks its compare vector and is faulty.
    {"run/window-mean-near-minus-2-31.mak", Entry::Macro,
     "Fehlerhafte Vektoren suchen... fertig\r\n", 3, 2},
    {"run/window-median-near-minus-2-31.mak", Entry::Macro,
     "Fehlerhafte Vektoren suchen... fertig\r\n", 3, 2},
    // Median windows of half-width -1,518,500,251 by as many: the product of the two extents
    // (2 half + 1 each) left 64 bits when the search chose its method.
    {"run/window-median-product-beyond-64-bits.mak", Entry::Macro,
     "Fehlerhafte Vektoren suchen... fertig\r\n", 3, 2},
};

void MakeField(VectorField& f, int columns, int rows) {
    f.ColumnCount = columns;
    f.RowCount = rows;
    f.DimArrays(columns, rows);
    for (int i = 1; i <= columns; ++i)
        for (int j = 1; j <= rows; ++j) {
            f.CompX(i, j) = i;
            f.CompY(i, j) = -j;
            f.VecStatus(i, j) = StatusValid;
        }
    f.FieldFilePath = "/daten/feld.krd";
}

TEST(FuzzRegression, EachInputGivesItsReportAndNothingElse) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.input);
        test::Fixture fx;
        std::string bytes = RegressionBytes(c.input);
        std::string path = fx.dir.file(std::filesystem::path(c.input).filename().string());
        test::WriteBytes(path, bytes);
        Program& program = fx.program;
        switch (c.entry) {
        case Entry::FieldLoad:
            LoadVectorField(program, path);
            EXPECT_EQ(fx.log(), "Orginaldatei '" + path + "' einladen... " + ErrorMarker +
                                    ReadErrorText + c.report + AbortLine);
            EXPECT_TRUE(program.run.AbortFile);
            break;
        case Entry::BufferLoad:
            LoadBufferField(program, path);
            EXPECT_EQ(fx.log(), "Datei '" + path + "' in Buffer einlesen... " + ErrorMarker +
                                    ReadErrorText + c.report + AbortLine);
            EXPECT_TRUE(program.run.AbortFile);
            EXPECT_EQ(program.buffer.BufferFilePath, "");
            break;
        case Entry::Collect:
            MakeField(program.field, c.columns, c.rows);
            CollectVectorField(program, path);
            EXPECT_EQ(fx.log(), "Vektorfeld für Statistik sammeln in '" + path + "'... " +
                                    ErrorMarker + "    Die Datei '" + path +
                                    "' kann nicht gespeichert werden, da während des Schreibens "
                                    "folgender Fehler aufgetreten ist:\r\n" +
                                    c.report);
            EXPECT_TRUE(program.run.RunHadProblems);
            EXPECT_FALSE(program.run.StopRun);
            EXPECT_EQ(test::ReadBytes(path), bytes); // the collection is kept as it was
            break;
        case Entry::Average: {
            std::string result = fx.dir.file("AVG.krd");
            CalcAverage(program, path, result);
            ASSERT_EQ(fx.ui.boxes.size(), 1u);
            EXPECT_EQ(fx.ui.boxes[0].text, c.report);
            EXPECT_EQ(fx.ui.boxes[0].title, "Marovane - Fehler");
            EXPECT_FALSE(std::filesystem::exists(result));
            EXPECT_TRUE(fx.ui.statistics.startButtonsVisible);
            EXPECT_EQ(test::ReadBytes(path), bytes);
            break;
        }
        case Entry::Macro:
            ASSERT_TRUE(LoadMacroList(program, path));
            MakeField(program.field, c.columns, c.rows);
            program.field.ValidVectorCount = c.columns * c.rows;
            for (int p = 1; p <= program.macro.count(); ++p) {
                program.CurrentMacroEvent = program.macro.at(p);
                PerformMacroEvent(program, "feld.krd");
            }
            EXPECT_EQ(fx.log(), c.report);
            EXPECT_EQ(test::CountValidStatuses(program.field), 0);
            EXPECT_EQ(program.field.ValidVectorCount, 0);
            EXPECT_FALSE(program.run.RunHadProblems);
            break;
        case Entry::Listing: {
            fx.ui.fileAnswers.push_back(path);
            CollectionViewer viewer(program);
            viewer.ChooseCollection(fx.dir.path());
            viewer.FillListBox();
            ASSERT_EQ(fx.ui.boxes.size(), 1u);
            EXPECT_EQ(fx.ui.boxes[0].text, c.report);
            EXPECT_EQ(fx.ui.boxes[0].title, "Marovane - FEHLER");
            EXPECT_TRUE(viewer.closed());
            EXPECT_EQ(test::ReadBytes(path), bytes);
            break;
        }
        }
    }
}

} // namespace
} // namespace marovane

// The sample folder that the program opens in (scripts/run.sh): vortex fields and a macro, made
// by the program's own writers. This test remakes them and compares them with the shipped ones;
// MAROVANE_WRITE_SAMPLES=1 writes them anew.
#include "fields/files/FieldLoader.h"
#include "fields/files/KrdFile.h"
#include "macro/MacroFile.h"
#include "tests/TestSupport.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace marovane {
namespace {

namespace fs = std::filesystem;

const fs::path SampleFolder = fs::path(__FILE__).parent_path().parent_path() / "samples";
constexpr int SampleCount = 3;

std::string SampleName(int k) {
    return "Wirbel" + std::to_string(k) + ".krd";
}

// An Oseen vortex in a uniform stream, its centre moving from field to field; a few grid
// points hold no vector, so that the sample macro's interpolation has work to do.
void MakeVortexField(VectorField& f, int k) {
    SetLoadDefaults(f);
    const int columns = 24, rows = 18;
    f.ColumnCount = columns;
    f.RowCount = rows;
    f.GridPointCount = columns * rows;
    f.DimArrays(columns, rows);
    f.HeaderText(1) = "Beispielfeld " + std::to_string(k) + ": Oseen-Wirbel in Parallelströmung";
    f.GridStepX = f.GridStepY = 16;
    f.PixelScale = 50;
    f.PulseDelay = 100;
    for (int i = 1; i <= columns; ++i)
        f.PosX(i) = 2.0 * (i - 1);
    for (int j = 1; j <= rows; ++j)
        f.PosY(j) = 2.0 * (j - 1);
    const double cx = 16.0 + 4.0 * k, cy = 17.0, core = 6.0, strength = 0.02;
    f.ValidVectorCount = 0;
    for (int i = 1; i <= columns; ++i)
        for (int j = 1; j <= rows; ++j) {
            double dx = f.PosX(i) - cx, dy = f.PosY(j) - cy, r2 = dx * dx + dy * dy + 1e-9;
            double swirl = strength * (1 - std::exp(-r2 / (core * core))) / r2;
            f.CompX(i, j) = 0.5 - swirl * dy;
            f.CompY(i, j) = swirl * dx;
            bool hole = (i * 7 + j * 3 + k * 5) % 41 == 0;
            f.VecStatus(i, j) = hole ? StatusInvalid : StatusValid;
            if (hole)
                f.CompX(i, j) = f.CompY(i, j) = 0;
            else
                ++f.ValidVectorCount;
        }
}

MacroEventPtr Command(double id) {
    auto event = std::make_shared<MacroEvent>();
    event->add(EventIdKey, id);
    return event;
}

// Interpolation, 3x3 Gauss filter, swirling strength as background, saved into "Ergebnis/".
void MakeSampleMacro(Program& program) {
    auto save = Command(10001);
    save->add("Prefix", std::string("Ergebnis/"));
    save->add("Postfix", std::string("_glatt"));
    program.macro.replaceAll({Command(40001), Command(40103), Command(50102), save});
}

void WriteSamples(const std::string& folder) {
    test::Fixture fx;
    for (int k = 1; k <= SampleCount; ++k) {
        MakeVortexField(fx.program.field, k);
        SaveVectorField(fx.program, folder + "/" + SampleName(k));
    }
    MakeSampleMacro(fx.program);
    ASSERT_TRUE(SaveMacroList(fx.program, folder + "/Beispiel.mak"));
    ASSERT_TRUE(fx.ui.boxes.empty());
}

TEST(SampleFiles, AreWhatTheProgramsWritersMake) {
    if (std::getenv("MAROVANE_WRITE_SAMPLES")) {
        fs::create_directories(SampleFolder);
        WriteSamples(SampleFolder.string());
    }
    test::TempDir fresh;
    WriteSamples(fresh.path());
    for (const auto& name :
         {SampleName(1), SampleName(2), SampleName(3), std::string("Beispiel.mak")})
        EXPECT_EQ(test::ReadBytes((SampleFolder / name).string()),
                  test::ReadBytes(fresh.file(name)))
            << name;
}

TEST(SampleFiles, LoadWithoutProblems) {
    test::Fixture fx;
    for (int k = 1; k <= SampleCount; ++k) {
        LoadVectorField(fx.program, (SampleFolder / SampleName(k)).string());
        EXPECT_FALSE(fx.program.run.AbortFile) << k;
        EXPECT_EQ(fx.program.field.ColumnCount, 24);
    }
    EXPECT_TRUE(LoadMacroList(fx.program, (SampleFolder / "Beispiel.mak").string()));
    EXPECT_EQ(fx.program.macro.count(), 4);
    EXPECT_FALSE(fx.program.run.RunHadProblems);
}

} // namespace
} // namespace marovane

/*
 * Writes the field's swirling strength or vorticity as text, either as a point list or as a
 * matrix. Each public function picks a title, a computation and a format, and passes them through
 * ExportTecPlot or ExportMatrix to RunExport. The computation runs first and the writers then read
 * its result from BackgroundValue, which all these exports share, so each one recomputes it.
 */
#include "fields/exports/ScalarExports.h"

#include "fields/NumberText.h"
#include "fields/Program.h"
#include "fields/exports/ExportFrame.h"
#include "fields/operations/SwirlVorticity.h"

#include <cmath>

namespace marovane {

namespace {

using NumberForm = std::string (*)(double);
using ValueOf = double (*)(double background);

std::string Printed(double value) {
    return PrintedNumber(value);
}

double AsIs(double background) {
    return background;
}

// The squared swirling strength carries the sense of rotation in its sign; the root keeps it.
double SignedRoot(double squared) {
    // Negating before the root keeps its argument from being negative: -9 gives -3, and 9 gives 3.
    return squared < 0 ? -std::sqrt(-squared) : std::sqrt(squared);
}

// One line per point: columns outside, rows from the last down to the first inside.
void WriteTecPlotList(OutputFile& file, const VectorField& f, ValueOf value) {
    // With 2 columns and 3 rows the points come as (1,3), (1,2), (1,1), (2,3), (2,2), (2,1). The
    // value function is applied to the scalar only, not to the positions.
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = f.RowCount; j >= 1; --j)
            WriteTextLine(file, Printed(f.PosX(i)) + " " + Printed(f.PosY(j)) + " " +
                                    Printed(value(f.BackgroundValue(i, j))));
}

// What differs between the matrix formats: the text of the top left cell, the text between cells
// and the number formatting.
struct MatrixStyle {
    const char* corner;
    const char* separator;
    NumberForm number;
};

constexpr MatrixStyle MatlabMatrix{"0", ";", TrimmedNumberText};
constexpr MatrixStyle TessarilMatrix{"X[mm]/Y[mm]", "\t", Printed};

// A file row per grid column; the file's columns run from the last grid row to the first.
void WriteScalarMatrix(OutputFile& file, const VectorField& f, const MatrixStyle& style) {
    std::string line = style.corner;
    // The separator goes before each number, so no line ends with one. A grid of 2 columns and 3
    // rows gives 3 lines of 4 cells, the first being the corner, PosY(3), PosY(2) and PosY(1).
    for (int j = f.RowCount; j >= 1; --j)
        line += style.separator + style.number(f.PosY(j));
    WriteTextLine(file, line);
    for (int i = 1; i <= f.ColumnCount; ++i) {
        line = style.number(f.PosX(i));
        // Must run in the same order as the heading loop, or the values would stand under the
        // wrong Y position.
        for (int j = f.RowCount; j >= 1; --j)
            line += style.separator + style.number(f.BackgroundValue(i, j));
        WriteTextLine(file, line);
    }
}

void ExportTecPlot(Program& program, const char* title, const std::string& path,
                   ExportPreparation compute, ValueOf value) {
    // The layout holds references to this call's arguments, so it has to run before the call
    // returns. It reads the field only when it runs, after the computation.
    RunExport(program, title, path, compute,
              [&](OutputFile& file) { WriteTecPlotList(file, program.field, value); });
}

void ExportMatrix(Program& program, const char* title, const std::string& path,
                  ExportPreparation compute, const MatrixStyle& style) {
    RunExport(program, title, path, compute,
              [&](OutputFile& file) { WriteScalarMatrix(file, program.field, style); });
}

} // namespace

void ExportSwirlingStrengthTecPlot(Program& program, const std::string& FilePath) {
    ExportTecPlot(program, "Swirling Strength für TecPlot unter '", FilePath, CalcSwirlingStrength,
                  SignedRoot);
}

void ExportVorticityTecPlot(Program& program, const std::string& FilePath) {
    ExportTecPlot(program, "Vorticity für TecPlot unter '", FilePath, CalcVorticity, AsIs);
}

void ExportSwirlingStrengthSquaredMatlab(Program& program, const std::string& FilePath) {
    // The matrix exports take no value function, so the squared strength is written as it stands,
    // sign included.
    ExportMatrix(program, "(Swirling Strength)² für Matlab unter '", FilePath, CalcSwirlingStrength,
                 MatlabMatrix);
}

void ExportSwirlingStrengthSquaredTessaril(Program& program, const std::string& FilePath) {
    ExportMatrix(program, "(Swirling Strength)² für Tessaril unter '", FilePath,
                 CalcSwirlingStrength, TessarilMatrix);
}

void ExportVorticityTessaril(Program& program, const std::string& FilePath) {
    ExportMatrix(program, "Vorticity für Tessaril unter '", FilePath, CalcVorticity,
                 TessarilMatrix);
}

} // namespace marovane

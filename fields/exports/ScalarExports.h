#pragma once
// Exports of a scalar of the current field, recomputed first: TecPlot lists, Matlab and
// Tessaril matrices. Every grid point is written, valid or not. The outcome shows in the log and
// in the run flags.
#include <string>

namespace marovane {

struct Program;

// x y sqrt(swirl²) per point; a negative (clockwise) value gives the negative root.
void ExportSwirlingStrengthTecPlot(Program& program, const std::string& FilePath);
// x y vorticity per point.
void ExportVorticityTecPlot(Program& program, const std::string& FilePath);
// Matrix of the signed squared swirling strength, ";" between items, invariant number texts.
void ExportSwirlingStrengthSquaredMatlab(Program& program, const std::string& FilePath);
// Matrix of the signed squared swirling strength, tabs between items, printed numbers.
void ExportSwirlingStrengthSquaredTessaril(Program& program, const std::string& FilePath);
// Matrix of the vorticity, tabs between items, printed numbers.
void ExportVorticityTessaril(Program& program, const std::string& FilePath);

} // namespace marovane

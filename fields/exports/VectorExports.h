#pragma once
// Exports of the velocities of the current field: the vector field for Matlab and Tessaril and
// the velocity profile (mean vector of every row) for Tessaril. Masked and invalid points are
// treated alike. The outcome shows in the log and in the run flags.
#include <string>

namespace marovane {

struct Program;

// x;y;u;v per point, rows outside; "0;0" in place of an invalid vector.
void ExportVectorFieldMatlab(Program& program, const std::string& FilePath);
// Header with the Galilean record, then x, y, u, v, |V| per valid point, tab-separated.
void ExportVectorFieldTessaril(Program& program, const std::string& FilePath);
// y, mean u, mean v, |mean| per row that holds a valid vector, tab-separated.
void ExportVelocityProfileTessaril(Program& program, const std::string& FilePath);

} // namespace marovane

#pragma once
// Second moments of the velocity fluctuations over a collection, each a two-pass computation
// in the statistics frame. A point needs at least two valid entries.
#include <string>

namespace marovane {

struct Program;

// <u'^2> in CompX and <v'^2> in CompY, divisor n.
void CalcAvgUsAndVs(Program& program, const std::string& collectionPath,
                    const std::string& resultPath);
// <u'v'> in CompX, divisor n; CompY 0.
void CalcAvgUsTimesVs(Program& program, const std::string& collectionPath,
                      const std::string& resultPath);
// Turbulence intensity (ratio) in CompX, production <u'v'> dU/dy (m^2/s^3) in CompY. A point
// also needs a usable neighbour row, a mean speed above 0 and distinct neighbour y values.
void CalcTu(Program& program, const std::string& collectionPath, const std::string& resultPath);

} // namespace marovane

#pragma once
// The transformation step of the vortex-centre search: for every marked vortex that passes the
// extent test, the current field is shifted into the vortex's frame, annotated, saved as
// SwirlN.krd in a subfolder named like the input, and shifted back.
#include "fields/Arrays.h"

#include <cstdint>
#include <string>

namespace marovane {

struct Program;
struct VectorField;

// True when |BackgroundValue(i, j)| / 4 is strictly less than the magnitude of the mean signed
// BackgroundValue of the in-grid neighbours (signs cancel).
bool PassesExtentTest(const VectorField& field, int i, int j);

// Where vortex N of the current input goes: <input folder>/<input name without
// extension>/SwirlN.krd.
std::string VortexFieldPath(const VectorField& field, std::int32_t N);

// The comment lines appended to a transformed field, each ended by CR LF.
std::string TransformationBlock(const VectorField& field, int i, int j, double uc, double vc);

// Saves one transformed field per passing vortex, in grid order (rows outside); afterwards the
// comment and the Galilean record are as before and the components up to rounding.
void SaveGalileanVortexFields(Program& program, const Grid<std::int16_t>& VortexFlag);

} // namespace marovane

#pragma once
// Derived scalars of the current field (viewer background, exports, vortex search) and the
// palette range that covers them.
namespace marovane {

struct Program;

// BackgroundValue := squared swirling strength with the sign of the rotation (1/s²).
void CalcSwirlingStrength(Program& program);
// BackgroundValue := vorticity (1/s).
void CalcVorticity(Program& program);
// Recomputes the selected background and sets PaletteMin/PaletteMax symmetric about 0; logs.
void FindOptimalPaletteValues(Program& program);

} // namespace marovane

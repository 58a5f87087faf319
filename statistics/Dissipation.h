#pragma once
// The rate of dissipation of turbulent kinetic energy for isotropic turbulence, from the
// gradients of the velocity fluctuations in every entry of a collection.
#include <string>

namespace marovane {

struct Program;

// epsilon = 15 nu <(du'/dx)^2 + (du'/dy)^2 + (du'/dx)(dv'/dy)> in CompX (m^2/s^3), CompY 0;
// `viscosity` is the kinematic viscosity (m^2/s), greater than 0. A point that is valid in
// fewer than two entries has no mean and so no fluctuation: it counts as invalid in every entry.
void CalcDissipation(Program& program, const std::string& collectionPath, double viscosity,
                     const std::string& resultPath);

} // namespace marovane

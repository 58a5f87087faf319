#pragma once
// Operations that change the current field as a whole: coordinate transformation, mirroring,
// constant vectors (a Galilean transformation kept in the field's record) and the info text.
#include <string>

namespace marovane {

struct Program;

// Positions, Galilean point and streamlines become position * Fak + Delta; the components are
// scaled by FakVecX and FakVecY at every point. CoordShiftX/Y accumulate the offsets.
void TransformCoordinates(Program& program, double FakX, double DeltaX, double FakY, double DeltaY,
                          double FakVecX, double FakVecY);
// Reverses the storage order of the columns (MirrorX) and/or rows (MirrorY); every vector keeps
// its position and components.
void MirrorField(Program& program, bool MirrorX, bool MirrorY);
// Adds (XComp, YComp) in m/s to every valid vector; the record GalileiU/V drops by it.
void AddConstantVector(Program& program, double XComp, double YComp);
// Subtracts (XComp, YComp) in m/s from every valid vector; the record GalileiU/V grows by it.
void SubtractConstantVector(Program& program, double XComp, double YComp);
// Appends Comment (UTF-8) as a line of its own to FieldComment.
void InsertComment(Program& program, const std::string& Comment);

} // namespace marovane

#pragma once
// The fault-vector search: every valid vector is tested against up to five criteria, two of them
// against a compare vector, and the faulty ones become invalid points.
#include <cstdint>

namespace marovane {

struct Program;

// Kinds of compare vector (CompareVectorType).
enum CompareVectorKind : std::int16_t {
    CompareLocalMean = 1,
    CompareFieldMean = 2,
    CompareLocalMedian = 3,
    CompareUserVector = 4,
};

// The working compare vector: components and reference magnitude in m/s.
struct CompareVector {
    double x = 0, y = 0;
    double reference = 0;
    bool available = false;
};

// A neighbour of the tested point, in the window's order (columns outer, rows inner).
struct WindowVector {
    double x = 0, y = 0;
};

// Flags are true when non-zero. WindowX/WindowY are half-widths of the window in columns/rows.
void FindFaultVectors(Program& program, bool ChkAbsDeviation, double AbsDeviation,
                      bool ChkAbsInterval, bool AbsIntOut, double AbsIntMin, double AbsIntMax,
                      bool ChkDirDeviation, double DirDeviation, bool ChkXComp, bool XCompIntOut,
                      double XCompIntMin, double XCompIntMax, bool ChkYComp, bool YCompIntOut,
                      double YCompIntMin, double YCompIntMax, std::int16_t CompareVectorType,
                      std::int32_t WindowX, std::int32_t WindowY, double UserVectorX,
                      double UserVectorY, bool LogicalOr);

// Square root of x*x + y*y.
double Magnitude(double x, double y);
// Arc cosine in radians; |x| > 1 raises RunError 5 "Unzulässiges Argument in ArcCos".
double ArcCos(double x);

} // namespace marovane

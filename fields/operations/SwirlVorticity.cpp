#include "fields/operations/SwirlVorticity.h"

#include "fields/LogFile.h"
#include "fields/NumberText.h"
#include "fields/Program.h"

#include <cmath>
#include <string>

namespace marovane {

namespace {

// Velocity gradient in 1/s (positions in mm, velocities in m/s).
struct Gradient {
    double ux = 0, uy = 0, vx = 0, vy = 0;
};

bool ValidAt(const VectorField& f, int i, int j) {
    return IsValidStatus(f.VecStatus(i, j));
}

// Finite differences at (i, j): central where both neighbours are valid, one-sided towards the
// valid one otherwise. False when no difference can be formed in one of the two directions.
bool GradientAt(const VectorField& f, int i, int j, Gradient& g) {
    int im = i - 1 < 1 ? 1 : i - 1;
    if (!ValidAt(f, im, j) && im < i) im = i;
    int ip = i + 1 > f.ColumnCount ? f.ColumnCount : i + 1;
    if (!ValidAt(f, ip, j) && ip > i) ip = i;
    int jm = j - 1 < 1 ? 1 : j - 1;
    if (!ValidAt(f, i, jm) && jm < j) jm = j;
    int jp = j + 1 > f.RowCount ? f.RowCount : j + 1;
    if (!ValidAt(f, i, jp) && jp > j) jp = j;

    // An invalid point only gets a value when all four neighbours surround it.
    bool usable = ValidAt(f, i, j) || (im != i && ip != i && jm != j && jp != j);
    if (im == ip || jm == jp || !usable) return false;
    double dx = f.PosX(ip) - f.PosX(im);
    double dy = f.PosY(jp) - f.PosY(jm);
    // Repeated positions (a field file may hold them) give no difference quotient.
    if (dx == 0 || dy == 0) return false;
    g.ux = (f.CompX(ip, j) - f.CompX(im, j)) * 1000 / dx;
    g.uy = (f.CompX(i, jp) - f.CompX(i, jm)) * 1000 / dy;
    g.vx = (f.CompY(ip, j) - f.CompY(im, j)) * 1000 / dx;
    g.vy = (f.CompY(i, jp) - f.CompY(i, jm)) * 1000 / dy;
    return true;
}

// Signed squared swirling strength: the squared imaginary part of the gradient tensor's complex
// eigenvalues, positive for counter-clockwise rotation.
double SwirlValue(const Gradient& g) {
    double half = (g.ux + g.vy) / 2;
    double s = (g.ux * g.vy - g.uy * g.vx) - half * half;
    if (s < 0) s = 0;
    return g.uy < g.vx ? s : -s;
}

double VorticityValue(const Gradient& g) {
    return g.vx - g.uy;
}

// A field filled without BackgroundValue (or with another grid before) gets it sized to the grid.
void FitBackgroundToGrid(VectorField& f) {
    if (f.BackgroundValue.columns() != f.ColumnCount || f.BackgroundValue.rows() != f.RowCount)
        f.BackgroundValue.dim(f.ColumnCount, f.RowCount);
}

// Fills BackgroundValue from the gradient at every point; 0 where none can be formed.
void FillBackground(VectorField& f, double (*value)(const Gradient&)) {
    FitBackgroundToGrid(f);
    for (int i = 1; i <= f.ColumnCount; ++i) {
        for (int j = 1; j <= f.RowCount; ++j) {
            Gradient g;
            f.BackgroundValue(i, j) = GradientAt(f, i, j, g) ? value(g) : 0;
        }
    }
}

} // namespace

void CalcSwirlingStrength(Program& program) {
    FillBackground(program.field, SwirlValue);
}

void CalcVorticity(Program& program) {
    FillBackground(program.field, VorticityValue);
}

void FindOptimalPaletteValues(Program& program) {
    VectorField& f = program.field;
    WriteLog(program, "Optimale Werte für Farbpalette automatisch suchen... ");
    if (f.BackgroundNone) {
        WriteLog(program, std::string("Kein Hintergrund eingestellt -> fertig") + CrLf);
        return;
    }
    if (f.BackgroundSwirl) CalcSwirlingStrength(program);
    if (f.BackgroundVorticity) CalcVorticity(program);

    FitBackgroundToGrid(f);
    // A field without grid points has no value; its range is that of a point without one, 0.
    bool empty = f.ColumnCount < 1 || f.RowCount < 1;
    double low = empty ? 0 : f.BackgroundValue(1, 1);
    double high = low;
    for (int i = 1; !empty && i <= f.ColumnCount; ++i) {
        for (int j = 1; j <= f.RowCount; ++j) {
            double value = f.BackgroundValue(i, j);
            if (value > high) high = value;
            if (value < low) low = value;
        }
    }
    if (std::fabs(high) < std::fabs(low)) {
        high = std::fabs(low);
        low = -std::fabs(low);
    } else {
        low = -std::fabs(high);
        high = std::fabs(high);
    }
    if (f.BackgroundSwirl) low = 0;
    f.PaletteMin = low;
    f.PaletteMax = high;
    WriteLog(program, std::string("fertig") + CrLf + "    Minimaler Wert auf " +
                          TrimmedNumberText(f.PaletteMin) + " eingestellt" + CrLf +
                          "    Maximaler Wert auf " + TrimmedNumberText(f.PaletteMax) +
                          " eingestellt" + CrLf);
}

} // namespace marovane

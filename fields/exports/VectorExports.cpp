/*
 * Writes the velocities of the current field as text. The public functions hand RunExport a log
 * text, the path and a lambda, and the lambda passes program.field to one of the writers above
 * them. The writers walk the grid row by row with indices from 1, the column running fastest in
 * the two vector lists. They differ in what an invalid point becomes: a line with zeros for
 * Matlab, no line in the Tessaril list, and no share in the mean of the profile.
 */
#include "fields/exports/VectorExports.h"

#include "fields/NumberText.h"
#include "fields/Program.h"
#include "fields/exports/ExportFrame.h"
#include "fields/operations/FaultVectors.h"

namespace marovane {

namespace {

constexpr const char* Tab = "\t";

std::string Printed(double value) {
    return PrintedNumber(value);
}

void WriteMatlabVectorField(OutputFile& file, const VectorField& f) {
    for (int j = 1; j <= f.RowCount; ++j)
        for (int i = 1; i <= f.ColumnCount; ++i) {
            std::string line =
                TrimmedNumberText(f.PosX(i)) + ";" + TrimmedNumberText(f.PosY(j)) + ";";
            // A line is written either way, so the list holds ColumnCount * RowCount lines and a
            // point's place in it still follows from i and j.
            if (IsValidStatus(f.VecStatus(i, j)))
                line += TrimmedNumberText(f.CompX(i, j)) + ";" + TrimmedNumberText(f.CompY(i, j));
            else
                line += "0;0";
            WriteTextLine(file, line);
        }
}

std::string TessarilVectorHeader(const VectorField& f) {
    std::string line = std::string("X[mm]\tY[mm]\tVx[m/s]\tVy[m/s]\t|V|[m/s]\tGalilei-Trafo:\t") +
                       Printed(f.GalileiU) + Tab + Printed(f.GalileiV);
    // Without a reference point the header ends after the two Galilean velocities.
    if (f.GalileiAtPoint)
        line += std::string("\tbei:\t") + Printed(f.GalileiPointX) + Tab + Printed(f.GalileiPointY);
    return line;
}

void WriteTessarilVectorField(OutputFile& file, const VectorField& f) {
    WriteTextLine(file, TessarilVectorHeader(f));
    for (int j = 1; j <= f.RowCount; ++j)
        for (int i = 1; i <= f.ColumnCount; ++i) {
            if (!IsValidStatus(f.VecStatus(i, j))) continue;
            double u = f.CompX(i, j), v = f.CompY(i, j);
            WriteTextLine(file, Printed(f.PosX(i)) + Tab + Printed(f.PosY(j)) + Tab + Printed(u) +
                                    Tab + Printed(v) + Tab + Printed(Magnitude(u, v)));
        }
}

void WriteTessarilVelocityProfile(OutputFile& file, const VectorField& f) {
    WriteTextLine(file, "Y[mm]\tVx[m/s]\tVy[m/s]\t|V|[m/s]");
    for (int j = 1; j <= f.RowCount; ++j) {
        double sumX = 0, sumY = 0;
        int count = 0;
        for (int i = 1; i <= f.ColumnCount; ++i) {
            if (!IsValidStatus(f.VecStatus(i, j))) continue;
            sumX += f.CompX(i, j);
            sumY += f.CompY(i, j);
            ++count;
        }
        // A row without a valid vector gets no line, which also keeps count from being 0 in the
        // divisions below.
        if (count == 0) continue;
        double meanX = sumX / count, meanY = sumY / count;
        // The last column is the length of the mean vector, not the mean of the lengths: (3, 0)
        // and (-3, 0) give 0, not 3.
        WriteTextLine(file, Printed(f.PosY(j)) + Tab + Printed(meanX) + Tab + Printed(meanY) + Tab +
                                Printed(Magnitude(meanX, meanY)));
    }
}

} // namespace

void ExportVectorFieldMatlab(Program& program, const std::string& FilePath) {
    RunExport(program, "Vektorfeld für Matlab unter '", FilePath, nullptr,
              [&](OutputFile& file) { WriteMatlabVectorField(file, program.field); });
}

void ExportVectorFieldTessaril(Program& program, const std::string& FilePath) {
    RunExport(program, "Vektorfeld für Tessaril unter '", FilePath, nullptr,
              [&](OutputFile& file) { WriteTessarilVectorField(file, program.field); });
}

void ExportVelocityProfileTessaril(Program& program, const std::string& FilePath) {
    RunExport(program, "Geschwindigkeitsprofil für Tessaril unter '", FilePath, nullptr,
              [&](OutputFile& file) { WriteTessarilVelocityProfile(file, program.field); });
}

} // namespace marovane

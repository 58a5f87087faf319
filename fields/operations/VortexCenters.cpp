/*
 * Recomputes the swirling strength, marks its local maxima in a separate grid, appends one line
 * per mark to a text file and optionally hands the same marks to SaveGalileanVortexFields. The
 * order matters: both the marking and the lines read BackgroundValue, which CalcSwirlingStrength
 * fills. A cancelled write ends the search at once, while a reported failure does not keep the
 * later steps from running.
 */
#include "fields/operations/VortexCenters.h"

#include "fields/Additional.h"
#include "fields/LogFile.h"
#include "fields/NumberText.h"
#include "fields/Program.h"
#include "fields/exports/ExportFrame.h"
#include "fields/operations/GalileanFields.h"
#include "fields/operations/SwirlVorticity.h"
#include "fields/system/GuardedWrite.h"

#include <cmath>

namespace marovane {

namespace {

constexpr const char* MaximaHeader =
    "X [mm]\tY [mm]\tVx [m/s]\tVy [m/s]\t(Swr Str)² [1/s²]\tDrehsinn";

enum class MaximaOutcome { Written, Failed, Cancelled };

std::string Printed(double value) {
    return PrintedNumber(value);
}

// Rows outside, columns inside; the sign of the value goes into the last item.
void WriteMaximaLines(OutputFile& file, const VectorField& f,
                      const Grid<std::int16_t>& VortexFlag) {
    for (int j = 1; j <= f.RowCount; ++j)
        for (int i = 1; i <= f.ColumnCount; ++i) {
            if (VortexFlag(i, j) == 0) continue;
            WriteTextLine(file, Printed(f.PosX(i)) + "\t" + Printed(f.PosY(j)) + "\t" +
                                    Printed(f.CompX(i, j)) + "\t" + Printed(f.CompY(i, j)) + "\t" +
                                    Printed(std::fabs(f.BackgroundValue(i, j))) + "\t" +
                                    (VortexFlag(i, j) == 1 ? "Links" : "Rechts"));
        }
}

MaximaOutcome WriteMaximaFile(Program& program, const std::string& path,
                              const Grid<std::int16_t>& VortexFlag) {
    // Asked before the file is opened, because opening for append creates it and the header would
    // then be left out. Later searches add their lines below the existing ones without a second
    // header.
    const bool isNew = !FileExists(path);
    if (isNew) CreateFolders(path);
    // Cancel in the write-error box is the one failure that sets StopRun; clear it meanwhile
    // so that a cancelled box can be told from a reported failure.
    const bool stoppedBefore = program.run.StopRun;
    program.run.StopRun = false;
    bool written = WriteFileGuarded(program, WriterKind::Maxima, path, OpenMode::Append,
                                    [&](OutputFile& file) {
                                        if (isNew) WriteTextLine(file, MaximaHeader);
                                        WriteMaximaLines(file, program.field, VortexFlag);
                                    });
    // Must be read before the earlier stop request is merged back in the next line; otherwise an
    // old request would make a reported failure look like a cancel.
    const bool cancelled = !written && program.run.StopRun;
    program.run.StopRun = program.run.StopRun || stoppedBefore;
    if (cancelled) return MaximaOutcome::Cancelled;
    return written ? MaximaOutcome::Written : MaximaOutcome::Failed;
}

} // namespace

// Magnitudes are compared, so both senses of rotation compete: where -7 lies next to 5, the 5
// loses its mark and the -7 gets -1 if no neighbour exceeds 7. Two adjacent points of equal value
// both stay marked. A value of 0 gets no mark, so a field without swirl yields no centres.
Grid<std::int16_t> MarkVortexCenters(const VectorField& f) {
    Grid<std::int16_t> VortexFlag;
    VortexFlag.dim(f.ColumnCount, f.RowCount);
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j) {
            const double value = f.BackgroundValue(i, j);
            std::int16_t flag = value != 0 ? 1 : 0;
            ForEachNeighbour(f.ColumnCount, f.RowCount, i, j, [&](int ni, int nj) {
                if (std::fabs(f.BackgroundValue(ni, nj)) > std::fabs(value)) flag = 0;
            });
            VortexFlag(i, j) = value < 0 ? static_cast<std::int16_t>(-flag) : flag;
        }
    return VortexFlag;
}

void FindVortexCenters(Program& program, const std::string& FileName, bool AutoTrafo) {
    WriteLog(program, "Suche Maxima der (Swirling Strength)²... ");
    CalcSwirlingStrength(program);
    const Grid<std::int16_t> VortexFlag = MarkVortexCenters(program.field);
    MaximaOutcome outcome = MaximaOutcome::Written;
    if (!FileName.empty()) outcome = WriteMaximaFile(program, FileName, VortexFlag);
    if (outcome == MaximaOutcome::Cancelled) return;
    // After a reported failure the closing word is left out, but the transformed fields can still
    // follow, since they take the marks from memory and not from the file.
    if (outcome == MaximaOutcome::Written) WriteLog(program, std::string("fertig") + CrLf);
    WriteLog(program, std::string("Speichern der transformierten Vektorfelder...") + CrLf);
    if (AutoTrafo) SaveGalileanVortexFields(program, VortexFlag);
    WriteLog(program, std::string("Speichern der transformierten Vektorfelder beendet.") + CrLf);
}

} // namespace marovane

/*
 * Writes one copy of the current field per accepted vortex, seen from a frame moving with that
 * vortex. SaveGalileanVortexFields works on the program's own field: it subtracts the vector at
 * the vortex, sets comment and Galilean point, saves, then adds the vector back before looking at
 * the next point. The extent test, file path and comment text come from the helpers above it.
 */
#include "fields/operations/GalileanFields.h"

#include "fields/LogFile.h"
#include "fields/NumberText.h"
#include "fields/Program.h"
#include "fields/files/KrdFile.h"
#include "fields/operations/Transformations.h"
#include "fields/operations/VortexCenters.h"
#include "fields/system/Paths.h"

#include <cmath>

namespace marovane {

// With a centre value of 8, a neighbour mean of 3 passes (2 < 3) and a mean of 2 fails. Without
// neighbours the mean is 0, which no magnitude can undercut, so the point fails.
bool PassesExtentTest(const VectorField& f, int i, int j) {
    double sum = 0;
    int count = 0;
    ForEachNeighbour(f.ColumnCount, f.RowCount, i, j, [&](int ni, int nj) {
        sum += f.BackgroundValue(ni, nj);
        ++count;
    });
    const double mean = count > 0 ? sum / count : 0;
    return std::fabs(f.BackgroundValue(i, j)) / 4 < std::fabs(mean);
}

std::string VortexFieldPath(const VectorField& f, std::int32_t N) {
    // The classic path names the folder "Run07." and relies on the file system dropping the
    // trailing dot; the folder is named without it here. A name without "." (or a path without
    // folder) puts the files into the input's own folder, as the classic path does.
    std::string path;
    if (f.FieldFilePath.find(PathSeparator) != std::string::npos)
        path = f.FieldFolder + PathSeparator;
    // Only the last dot counts: "a.b.krd" gives the folder "a.b". A name whose only dot comes
    // first gets no subfolder.
    const auto dot = f.FieldFileName.rfind('.');
    if (dot != std::string::npos && dot > 0) path += f.FieldFileName.substr(0, dot) + PathSeparator;
    return path + "Swirl" + std::to_string(N) + ".krd";
}

// The velocity is passed in because the field has already been shifted when this runs. A value of
// exactly 0 is reported as "Rechts".
std::string TransformationBlock(const VectorField& f, int i, int j, double uc, double vc) {
    const double value = f.BackgroundValue(i, j);
    const std::string end = CrLf;
    return "Trafonsformiert auf gefundenen Wirbel:" + end +       //
           "X  = " + TrimmedNumberText(f.PosX(i)) + " mm" + end + //
           "Y  = " + TrimmedNumberText(f.PosY(j)) + " mm" + end + //
           "Vx = " + TrimmedNumberText(uc) + " m/s" + end +       //
           "Vy = " + TrimmedNumberText(vc) + " m/s" + end +       //
           "SS²= " + TrimmedNumberText(value) + " 1/s²" + end +   //
           "Drehsinn: " + (value > 0 ? "Links" : "Rechts") + end;
}

void SaveGalileanVortexFields(Program& program, const Grid<std::int16_t>& VortexFlag) {
    VectorField& f = program.field;
    const std::string savedComment = f.FieldComment;
    const double savedPointX = f.GalileiPointX, savedPointY = f.GalileiPointY;
    const StoredBool savedAtPoint = f.GalileiAtPoint;
    std::int32_t N = 1;
    for (int j = 1; j <= f.RowCount; ++j)
        for (int i = 1; i <= f.ColumnCount; ++i) {
            if (VortexFlag(i, j) == 0 || !PassesExtentTest(f, i, j)) continue;
            // Copied before the shift, which changes the components at this very point; the same
            // pair is needed to undo it.
            const double uc = f.CompX(i, j), vc = f.CompY(i, j);
            SubtractConstantVector(program, uc, vc);
            // Starts from the saved comment each time, so blocks of earlier vortices do not pile
            // up.
            f.FieldComment = savedComment + CrLf + TransformationBlock(f, i, j, uc, vc);
            f.GalileiPointX = f.PosX(i);
            f.GalileiPointY = f.PosY(j);
            f.GalileiAtPoint = true;
            SaveVectorField(program, VortexFieldPath(f, N));
            // Counts saved files, not marked points: if the second of three vortices fails the
            // test, the files are still Swirl1 and Swirl2.
            ++N;
            AddConstantVector(program, uc, vc);
        }
    f.FieldComment = savedComment;
    f.GalileiPointX = savedPointX;
    f.GalileiPointY = savedPointY;
    f.GalileiAtPoint = savedAtPoint;
}

} // namespace marovane

/*
 * Fills the program's field from a VEC file in one pass. ReadVecFile has the header read and
 * checked first; a format error returns there, before the field is changed. It then sizes the
 * arrays, derives positions and header texts, and has the frames written straight into the field's
 * grids. ReadVecHeader and ReadVecFrames also work without a field, on a header and target grids
 * passed in by the caller. Nothing seeks, so the frames must be read directly after a successful
 * header read, with the file still standing at the first frame.
 */
#include "fields/files/VecFile.h"

#include "fields/LogFile.h"
#include "fields/NumberText.h"
#include "fields/Program.h"
#include "fields/Reports.h"
#include "fields/files/FieldLoader.h"
#include "fields/system/CodePage.h"
#include "fields/system/FileIo.h"

#include <array>
#include <cstring>
#include <limits>
#include <vector>

// Header singles and whole frames are copied byte for byte into float variables, with no
// conversion in between.
static_assert(std::numeric_limits<float>::is_iec559, "VEC frames hold IEEE 754 singles");

namespace marovane {

namespace {

using HeaderBlock = std::array<char, VecHeaderBytes>;

constexpr std::int16_t FloatImageType = 20;
constexpr int CandidateCount = 4;

std::int16_t Int16At(const HeaderBlock& block, std::size_t offset) {
    std::int16_t value;
    std::memcpy(&value, block.data() + offset, sizeof value);
    return value;
}

// Copied with memcpy because offsets such as 54 and 58 are not multiples of four, where reading
// through a float pointer could be misaligned.
float SingleAt(const HeaderBlock& block, std::size_t offset) {
    float value;
    std::memcpy(&value, block.data() + offset, sizeof value);
    return value;
}

// A fixed-width text that ends at its first zero byte.
std::string TextAt(const HeaderBlock& block, std::size_t offset, std::size_t width) {
    // Without a zero byte, find gives npos and substr keeps the full width, so a text that fills
    // its field needs no terminator.
    std::string_view bytes(block.data() + offset, width);
    return Cp1252ToUtf8(bytes.substr(0, bytes.find('\0')));
}

void LogFormatError(Program& program, const char* text) {
    WriteLog(program, std::string(ErrorMarker) + text + CrLf);
}

void LogUnknownSubType(Program& program, SubTypeReport report) {
    std::string list = "    Ungültiges VEC-Format ('image sub type' ungültig)!\r\n"
                       "    Es können nur folgende Formate gelesen werden:\r\n"
                       "       1: extended (PIV) vector format\r\n"
                       "       2: simple vector format\r\n"
                       "       3: extended vector format with peak ratio\r\n";
    // Both branches log the same text; they differ only in whether it arrives as one log call or
    // two.
    if (report == SubTypeReport::OnePiece) {
        WriteLog(program, ErrorMarker + list);
    } else {
        WriteLog(program, ErrorMarker);
        WriteLog(program, list);
    }
}

// The frame count of a sub type and its message when the rows do not divide; false for a sub
// type that cannot be read.
bool FramesOf(std::int16_t subType, int& frames, const char*& divisionText) {
    // An unknown sub type leaves frames and divisionText unset, so the caller must stop on false
    // before it divides by frames.
    switch (subType) {
    case 1:
        frames = 9;
        divisionText = "    Ungültiges VEC-Format: Anzahl der Zeilen nicht durch 9 teilbar (für 9 "
                       "frames)!";
        return true;
    case 2:
        frames = 2;
        divisionText = "    Ungültiges VEC-Format: Anzahl der Zeilen nicht durch 2 teilbar (für 2 "
                       "frames)!";
        return true;
    case 3:
        frames = 10;
        divisionText = "    Ungültiges VEC-Format: Anzahl der Zeilen nicht durch 10 teilbar (für "
                       "10 frames)!";
        return true;
    default:
        return false;
    }
}

// The peak-ratio frame of sub type 3 is never read.
int FramesRead(const VecHeader& h) {
    // One choice frame and four pairs of component frames make the 9. Sub type 3 still divides its
    // rows by 10, but a file lacking the tenth frame can be read.
    return h.subType == 3 ? 9 : h.frames;
}

void TakeHeaderValues(VecHeader& h, const HeaderBlock& block) {
    h.gridStep = Int16At(block, 20);
    h.date = TextAt(block, 34, 9);
    h.time = TextAt(block, 43, 9);
    h.scaleX = SingleAt(block, 54);
    h.offsetX = SingleAt(block, 58);
    h.scaleY = SingleAt(block, 86);
    h.offsetY = SingleAt(block, 90);
    h.velocityScale = SingleAt(block, 118);
    h.comment1 = TextAt(block, 148, 40);
    h.comment2 = TextAt(block, 188, 40);
}

std::size_t PointCount(const VecHeader& h) {
    return std::size_t(h.columns) * std::size_t(h.rows);
}

void ReadFrame(InputFile& file, std::vector<float>& frame) {
    file.readBlock(frame.data(), frame.size());
}

// Reading goes on after the warning; the run is only marked as having had problems. The number
// logged after "frame" is the status value itself.
void WarnAboutStatus(Program& program, std::int32_t status) {
    WriteLog(program, WarningMarker);
    WriteLog(program,
             "    Ungültiger Status eines Vektors:  frame " + TrimmedNumberText(status) + CrLf);
    program.run.RunHadProblems = true;
}

// Frame 1 picks one of four candidates per point; frames 2c and 2c + 1 hold candidate c.
void ReadExtendedFrames(Program& program, InputFile& file, const VecHeader& h, VecTargets t,
                        double factorX, double factorY) {
    // One buffer serves all frames in turn. The targets are passed by value but hold references,
    // so writes reach the caller's grids.
    std::vector<float> frame(PointCount(h));
    ReadFrame(file, frame);
    for (int i = 1; i <= h.columns; ++i)
        for (int j = 1; j <= h.rows; ++j) {
            // Columns run fastest in a frame: with 3 columns, point (2, 3) is element 1 + 2 * 3 =
            // 7. The loops go down the columns instead, which sets the order of the warnings.
            std::int32_t status =
                RoundToInt32(frame[std::size_t(i - 1) + std::size_t(j - 1) * h.columns]);
            t.status(i, j) = status;
            if (status < 0 || status >= StatusFaultMark) WarnAboutStatus(program, status);
        }
    // Every frame has to be read, even if no point chose its candidate, because the next one
    // follows it in the file. Status 3, for example, takes x from frame 6 and y from frame 7. A
    // status outside 1 to 4 matches no candidate, and the point's components keep what the targets
    // held before.
    for (int c = 1; c <= CandidateCount; ++c) {
        ReadFrame(file, frame);
        for (std::size_t k = 0; k < frame.size(); ++k)
            if (t.status.data()[k] == c) t.compX.data()[k] = frame[k] * factorX;
        ReadFrame(file, frame);
        for (std::size_t k = 0; k < frame.size(); ++k)
            if (t.status.data()[k] == c) t.compY.data()[k] = frame[k] * factorY;
    }
}

// Frame 1 the x components, frame 2 the y components; a point without both is no vector.
void ReadSimpleFrames(InputFile& file, const VecHeader& h, VecTargets t, double factorX,
                      double factorY) {
    std::vector<float> frame(PointCount(h));
    ReadFrame(file, frame);
    for (std::size_t k = 0; k < frame.size(); ++k)
        t.compX.data()[k] = frame[k] * factorX;
    ReadFrame(file, frame);
    for (std::size_t k = 0; k < frame.size(); ++k)
        t.compY.data()[k] = frame[k] * factorY;
    // Only a pair of zeros is invalid; (0, 2.5) stays a vector. The test sees the scaled values,
    // so a factor pair of 0 turns all finite vectors invalid.
    for (std::size_t k = 0; k < frame.size(); ++k)
        t.status.data()[k] =
            t.compX.data()[k] == 0 && t.compY.data()[k] == 0 ? StatusInvalid : StatusValid;
}

void SetDerivedValues(VectorField& f, const VecHeader& h) {
    // Size of one grid cell in scaled units. Positions are cell centres: with scaleX 0.5, gridStep
    // 16 and offsetX 10, dx is 8 and the first two columns lie at 14 and 22.
    double dx = double(h.scaleX) * h.gridStep, dy = double(h.scaleY) * h.gridStep;
    for (int i = 1; i <= f.ColumnCount; ++i)
        f.PosX(i) = (i - 1) * dx + h.offsetX + dx / 2;
    for (int j = 1; j <= f.RowCount; ++j)
        f.PosY(j) = (j - 1) * dy + h.offsetY + dy / 2;
    f.GridStepX = f.GridStepY = h.gridStep;
    // A zero scale gives 0 instead of a division by zero; a scaleX of 0.02 gives 50.
    f.PixelScale = h.scaleX == 0 ? 0 : RoundToInt32(1 / double(h.scaleX));
    // dx / gridStep is scaleX again, so a scaleX of 0.02 and a velocityScale of 4 give 5. Both
    // divisors are checked for zero first.
    f.PulseDelay = h.velocityScale == 0 || h.gridStep == 0
                       ? 0
                       : RoundToInt32(dx / h.gridStep / h.velocityScale * 1000);
    f.HeaderText(1) = h.time.empty() ? h.date : h.date + " " + h.time;
    for (int k = 2; k <= 7; ++k)
        f.HeaderText(k) = "No information (DaVis)";
    // Appends to whatever FieldComment already holds; empty comments are skipped so that they add
    // no blank lines.
    for (const std::string* comment : {&h.comment1, &h.comment2})
        if (!comment->empty()) f.FieldComment += *comment + CrLf;
}

// The y component is converted to the x direction's pixel scale.
double FactorY(const VecHeader& h) {
    // The grid step cancels out, leaving velocityScale * scaleY / scaleX: scales of 0.5 and -0.5
    // with a velocityScale of 2 give -2. When dx is 0, the plain velocityScale is used.
    double dx = double(h.scaleX) * h.gridStep, dy = double(h.scaleY) * h.gridStep;
    return dx == 0 ? h.velocityScale : dy * h.velocityScale / dx;
}

} // namespace

bool ReadVecHeader(Program& program, InputFile& file, VecHeader& h, SubTypeReport report) {
    // The block is filled in three reads of 2, 14 and 240 bytes, each placed so that offsets in
    // the block equal offsets in the file. The checks run between them, so after a false return
    // the header is only partly filled.
    HeaderBlock block{};
    file.read(block.data(), 2);
    h.imageType = Int16At(block, 0);
    if (h.imageType != FloatImageType) {
        LogFormatError(program, "    Ungültiges VEC-Format: ImageType nicht FLOAT!");
        return false;
    }
    file.read(block.data() + 2, 14);
    h.totalRows = Int16At(block, 10);
    h.columns = Int16At(block, 12);
    h.subType = Int16At(block, 14);
    const char* divisionText = nullptr;
    if (!FramesOf(h.subType, h.frames, divisionText)) {
        LogUnknownSubType(program, report);
        return false;
    }
    if (h.totalRows % h.frames != 0) {
        LogFormatError(program, divisionText);
        return false;
    }
    h.rows = h.totalRows / h.frames;
    // Zero or negative row totals can pass the division test, since -18 % 9 is 0, and are caught
    // here.
    if (h.rows < 1 || h.columns < 1) throw RunError(ErrSubscript);
    file.read(block.data() + 16, VecHeaderBytes - 16);
    TakeHeaderValues(h, block);
    // Computed in 64 bits: 32767 columns by 3640 rows in 9 frames need 4,293,787,680 bytes, more
    // than a signed 32-bit integer holds.
    file.require(std::uint64_t(FramesRead(h)) * PointCount(h) * sizeof(float));
    return true;
}

void ReadVecFrames(Program& program, InputFile& file, const VecHeader& h, VecTargets targets,
                   double factorX, double factorY) {
    // The header check lets through only sub types 1, 2 and 3, so the else branch means 1 or 3.
    if (h.subType == 2)
        ReadSimpleFrames(file, h, targets, factorX, factorY);
    else
        ReadExtendedFrames(program, file, h, targets, factorX, factorY);
}

ReadOutcome ReadVecFile(Program& program, InputFile& file) {
    VectorField& f = program.field;
    VecHeader h;
    if (!ReadVecHeader(program, file, h, SubTypeReport::MarkerApart))
        return ReadOutcome::FormatError;
    // The counts must be set before SetDerivedValues, whose loops run over them.
    f.ColumnCount = h.columns;
    f.RowCount = h.rows;
    f.DimArrays(h.columns, h.rows);
    SetDerivedValues(f, h);
    ReadVecFrames(program, file, h, {f.CompX, f.CompY, f.VecStatus}, h.velocityScale, FactorY(h));
    file.close();
    f.FieldType = 1;
    f.ValidVectorCount = 0;
    for (std::size_t k = 0; k < f.VecStatus.count(); ++k)
        if (IsValidStatus(f.VecStatus.data()[k])) ++f.ValidVectorCount;
    return ReadOutcome::Done;
}

} // namespace marovane

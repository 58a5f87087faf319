/*
 * Reads the comma-separated text of a DAT file into a regular grid. DatItemReader cuts the file
 * into items; the first 16 form the header, from which DatGridSizes takes the sizes and
 * PlaceDatGrid derives origin, columns and rows. Only then can the arrays be dimensioned and
 * ReadDatData turn each remaining item's pixel position into a grid index. ReadDatFile runs these
 * steps for the current field and computes the positions last. A refused format is logged and
 * returned, while bad numbers and sizes are thrown as RunError.
 */
#include "fields/files/DatFile.h"

#include "fields/LogFile.h"
#include "fields/NumberText.h"
#include "fields/Program.h"
#include "fields/Reports.h"
#include "fields/files/FieldLoader.h"
#include "fields/system/CodePage.h"
#include "fields/system/FileIo.h"

#include <vector>

namespace marovane {

namespace {

constexpr std::string_view OrvelStart = "Date and time: ";

// Integer arithmetic of the format is 32-bit: a result outside the range is an overflow.
std::int32_t Checked32(std::int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX) throw RunError(ErrOverflow);
    return static_cast<std::int32_t>(value);
}

// Only spaces are cut, so a tab stays; a text of spaces alone gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
    auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// W "x" H, split at the first lower-case "x".
void ReadPair(std::string_view item, std::int32_t& first, std::int32_t& second) {
    std::string value = DatItemValue(item);
    auto x = value.find('x');
    if (x == std::string::npos) throw RunError(ErrOverflow);
    first = RoundToInt32(ReadNumber(std::string_view(value).substr(0, x)));
    second = RoundToInt32(ReadNumber(std::string_view(value).substr(x + 1)));
}

void CheckStep(std::int32_t step) {
    if (step == 0) throw RunError(ErrDivisionByZero);
    if (step < 0) throw RunError(ErrOverflow);
}

// Column 1 lies at the smallest multiple of the step (at least one step) that is not less than
// half the window. The search stops once the origin passes the far edge; computed directly so
// that a tiny step under a huge window cannot make a long loop.
bool FindOriginX(DatGrid& g) {
    std::int64_t half = g.windowWidth / 2;
    // Rounds half / step up. Window 64 and step 24 give half 32, steps (32 + 23) / 24 = 2 and
    // origin 48; a half window no larger than the step takes one step.
    std::int64_t steps = half > g.stepX ? (half + g.stepX - 1) / g.stepX : 1;
    g.originX = Checked32(steps * g.stepX);
    return steps == 1 || g.originX <= Checked32(std::int64_t(g.imageWidth) - half);
}

// Row 1 lies at the largest image height - k * step (k >= 1) that keeps half the window to the
// image edge.
bool FindOriginY(DatGrid& g) {
    // Counts down from the image height, since row 1 has the largest y. Height 1024, window 64 and
    // step 16 give half 32, two steps and origin 992.
    std::int64_t half = g.windowHeight / 2;
    std::int64_t steps = half > g.stepY ? (half + g.stepY - 1) / g.stepY : 1;
    std::int64_t origin = std::int64_t(g.imageHeight) - steps * g.stepY;
    // Called only for its throw; the result is not used.
    Checked32(std::int64_t(g.imageHeight) - g.stepY); // the search's first step
    if (steps > 1 && origin < half) return false;
    g.originY = Checked32(origin);
    return true;
}

// A run of blanks counts as one separator, so no token is empty. The tokens are views into the
// item and must not outlive it.
std::vector<std::string_view> BlankSeparatedTokens(std::string_view item) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while ((pos = item.find_first_not_of(' ', pos)) != std::string_view::npos) {
        auto end = item.find(' ', pos);
        if (end == std::string_view::npos) end = item.size();
        tokens.push_back(item.substr(pos, end - pos));
        pos = end;
    }
    return tokens;
}

void ReadDataItem(const std::string& item, const DatGrid& g, DatTargets t) {
    auto tokens = BlankSeparatedTokens(item);
    if (tokens.size() < 8) throw RunError(ErrOverflow);
    // x is measured from the origin to the right, y from the origin downwards. With origin (32,
    // 992) and step 16, pixel (64, 960) gives column 32 / 16 + 1 = 3 and row 32 / 16 + 1 = 3. A
    // second item for the same point overwrites the first.
    std::int32_t x = RoundToInt32(ReadNumber(tokens[0]) - g.originX);
    std::int32_t y = RoundToInt32(ReadNumber(tokens[1]));
    std::int64_t column = std::int64_t(x) / g.stepX + 1;
    std::int64_t row = std::int64_t(Checked32(std::int64_t(g.originY) - y)) / g.stepY + 1;
    if (column < 1 || column > g.columns || row < 1 || row > g.rows) throw RunError(ErrSubscript);
    int i = static_cast<int>(column), j = static_cast<int>(row);
    t.compX(i, j) = ReadNumber(tokens[6]);
    t.compY(i, j) = ReadNumber(tokens[7]);
    t.status(i, j) = StatusValid;
}

void ReadHeaderIntoField(VectorField& f, const DatHeader& header, const DatGrid& g) {
    for (int k = 1; k <= 7; ++k)
        f.HeaderText(k) = Cp1252ToUtf8(DatItemValue(header[k - 1]));
    f.ImageWidth = g.imageWidth;
    f.ImageHeight = g.imageHeight;
    f.InterrogationWidth = g.windowWidth;
    f.InterrogationHeight = g.windowHeight;
    f.GridStepX = g.stepX;
    f.GridStepY = g.stepY;
    f.PixelScale = DatItemNumber(header[10]);
    f.PulseDelay = DatItemNumber(header[11]);
    f.ValidVectorCount = DatItemNumber(header[12]);
}

// Pixel positions to mm; PosY falls from row 1 on.
void SetPositions(VectorField& f) {
    // PixelScale is the divisor below. It acts as pixels per cm, hence the factor 10: pixel 200 at
    // scale 100 becomes 20 mm.
    if (f.PixelScale == 0) throw RunError(ErrDivisionByZero);
    for (int i = 1; i <= f.ColumnCount; ++i)
        f.PosX(i) = double(f.GridOriginX + std::int64_t(i - 1) * f.GridStepX) / f.PixelScale * 10;
    for (int j = 1; j <= f.RowCount; ++j)
        f.PosY(j) = double(f.GridOriginY - std::int64_t(j - 1) * f.GridStepY) / f.PixelScale * 10;
}

} // namespace

// Hands out the character put back by endLine before it reads on; one place is enough, as endLine
// looks only one character ahead.
bool DatItemReader::get(char& c) {
    if (hasPending_) {
        c = pending_;
        hasPending_ = false;
        return true;
    }
    if (file_.atEnd()) return false;
    file_.read(&c, 1);
    return true;
}

bool DatItemReader::atEnd() const {
    return !hasPending_ && file_.atEnd();
}

// Consumes the LF of a CR LF pair.
void DatItemReader::endLine(char c) {
    char next;
    // After a lone CR the character read ahead already belongs to the next item, so it is put
    // back. At the end of the file there is nothing to put back.
    if (c == '\r' && get(next) && next != '\n') {
        pending_ = next;
        hasPending_ = true;
    }
}

std::string DatItemReader::next() {
    char c;
    do {
        // Only blanks are skipped, not line ends: an empty line gives an empty item, which
        // ReadDataItem refuses for its missing tokens.
        if (!get(c)) throw RunError(ErrPastEndOfFile);
    } while (c == ' ');
    std::string item;
    bool quoted = c == '"';
    if (quoted) {
        // A comma or line end between the quotes belongs to the item. The get() after the loop
        // fetches the character behind the closing quote, or ends the item if the file stops
        // there.
        while (get(c) && c != '"')
            item += c;
        if (!get(c)) return item;
    }
    for (;;) {
        if (c == ',') break;
        if (c == '\r' || c == '\n') {
            endLine(c);
            break;
        }
        if (!quoted) item += c;
        if (!get(c)) break;
    }
    return item;
}

std::optional<DatHeader> ReadDatHeader(DatItemReader& items) {
    DatHeader header;
    header[0] = items.next();
    // Tested before the other items are read, so a short text file of another kind is refused as a
    // format and does not fail at its end.
    if (header[0].compare(0, OrvelStart.size(), OrvelStart) != 0) return std::nullopt;
    for (int k = 1; k < DatHeaderItemCount; ++k)
        header[k] = items.next();
    return header;
}

std::string DatItemValue(std::string_view item) {
    // The first colon splits, so later ones stay in the value: "Date and time: 12:30" gives
    // "12:30".
    auto colon = item.find(':');
    if (colon == std::string_view::npos) throw RunError(ErrOverflow);
    return std::string(TrimBlanks(item.substr(colon + 1)));
}

std::int32_t DatItemNumber(std::string_view item) {
    return RoundToInt32(ReadNumber(DatItemValue(item)));
}

DatGrid DatGridSizes(const DatHeader& header) {
    DatGrid g;
    ReadPair(header[7], g.imageWidth, g.imageHeight);
    ReadPair(header[8], g.windowWidth, g.windowHeight);
    ReadPair(header[9], g.stepX, g.stepY);
    return g;
}

bool PlaceDatGrid(Program& program, DatGrid& g) {
    // The steps are checked first because the origin search and the counts below divide by them.
    CheckStep(g.stepX);
    CheckStep(g.stepY);
    if (!FindOriginX(g)) {
        WriteLog(program, ErrorMarker);
        WriteLog(program, "    Interrogation Window zu breit!\r\n");
        return false;
    }
    if (!FindOriginY(g)) {
        WriteLog(program, ErrorMarker);
        WriteLog(program, "    Interrogation Window zu hoch!\r\n");
        return false;
    }
    std::int64_t halfWidth = g.windowWidth / 2, halfHeight = g.windowHeight / 2;
    // Counts the points from the origin to half a window before the far edge: width 1280, origin
    // 32, half window 32 and step 16 give 1216 / 16 + 1 = 77 columns.
    g.columns = Checked32((std::int64_t(g.imageWidth) - g.originX - halfWidth) / g.stepX + 1);
    g.rows = Checked32((g.originY - halfHeight) / g.stepY + 1);
    // An empty grid cannot be dimensioned.
    if (g.columns < 1 || g.rows < 1) throw RunError(ErrSubscript);
    // Multiplied in 64 bits and refused here, before the callers dimension any array.
    if (std::int64_t(g.columns) * g.rows > MaxDatGridPoints) throw RunError(ErrOutOfMemory);
    return true;
}

void ReadDatData(DatItemReader& items, const DatGrid& grid, DatTargets targets) {
    while (!items.atEnd())
        ReadDataItem(items.next(), grid, targets);
}

std::optional<DatHeader> ReadDatHeaderOrRefuse(Program& program, DatItemReader& items,
                                               const char* refusal) {
    std::optional<DatHeader> header = ReadDatHeader(items);
    if (!header) {
        WriteLog(program, ErrorMarker);
        WriteLog(program, refusal);
    }
    return header;
}

ReadOutcome ReadDatFile(Program& program, InputFile& file) {
    VectorField& f = program.field;
    DatItemReader items(file);
    std::optional<DatHeader> header =
        ReadDatHeaderOrRefuse(program, items, "    Ungültiges Dateiformat: Nicht von Orvel!\r\n");
    if (!header) return ReadOutcome::FormatError;
    DatGrid grid = DatGridSizes(*header);
    // The header goes into the field before the grid is placed, so a window that does not fit
    // still leaves these values in the field.
    ReadHeaderIntoField(f, *header, grid);
    if (!PlaceDatGrid(program, grid)) return ReadOutcome::FormatError;
    f.GridOriginX = grid.originX;
    f.GridOriginY = grid.originY;
    f.ColumnCount = grid.columns;
    f.RowCount = grid.rows;
    // The product fits in 32 bits because PlaceDatGrid has capped it at MaxDatGridPoints.
    f.GridPointCount = grid.columns * grid.rows;
    f.DimArrays(grid.columns, grid.rows);
    ReadDatData(items, grid, {f.CompX, f.CompY, f.VecStatus});
    file.close();
    // Needs the origin, counts, steps and scale stored above, so it runs after them.
    SetPositions(f);
    return ReadOutcome::Done;
}

} // namespace marovane

#pragma once
// What the field reader and the buffer loader share of the Orvel DAT format: the item
// tokenizer, the header values, the grid derived from them and the data items.
#include "fields/Arrays.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace marovane {

class InputFile;
struct Program;

// Reads a text file item by item: an item ends at a comma or a line end (CR LF, LF or CR),
// leading blanks are skipped, and an item that begins with a double quote runs to the next
// double quote; whatever follows that quote up to the next comma or line end is dropped.
// Items are returned as the file's Windows-1252 bytes.
class DatItemReader {
  public:
    explicit DatItemReader(InputFile& file) : file_(file) {}
    // The next item; RunError 62 when the file holds none.
    std::string next();
    bool atEnd() const;

  private:
    bool get(char& c);
    void endLine(char c);
    InputFile& file_;
    char pending_ = 0;
    bool hasPending_ = false;
};

constexpr int DatHeaderItemCount = 16;
using DatHeader = std::array<std::string, DatHeaderItemCount>; // items 1 to 16 at [0] to [15]

// Reads the 16 header items. Empty when item 1 does not begin with "Date and time: "; the
// caller then reports the file as not from Orvel in its own words.
std::optional<DatHeader> ReadDatHeader(DatItemReader& items);
// The same; a file that is no DAT file is refused in the log with the marker and `refusal`.
std::optional<DatHeader> ReadDatHeaderOrRefuse(Program& program, DatItemReader& items,
                                               const char* refusal);

// The text after the first ":" without surrounding blanks; RunError 6 without ":".
std::string DatItemValue(std::string_view item);
// An item's value as a rounded 32-bit number.
std::int32_t DatItemNumber(std::string_view item);

// The evaluation grid in camera pixels.
struct DatGrid {
    std::int32_t imageWidth = 0, imageHeight = 0;
    std::int32_t windowWidth = 0, windowHeight = 0;
    std::int32_t stepX = 0, stepY = 0;
    std::int32_t originX = 0, originY = 0;
    std::int32_t columns = 0, rows = 0;
};

// More grid points than this are refused as out of memory (error 7): a DAT file lists only the
// vectors that exist, so its length bounds nothing and a hostile header could claim any grid.
// 2^24 points take step-1 evaluations of today's cameras (2448 x 2048 is 5 M points, about
// 140 MB) up to a vector at every pixel of a 4096 x 4096 image (about 470 MB).
constexpr std::int64_t MaxDatGridPoints = std::int64_t(1) << 24;

// Image size, window size and grid step from header items 8 to 10 (W "x" H each).
DatGrid DatGridSizes(const DatHeader& header);
// Finds the grid origin and size. Logs "zu breit" / "zu hoch" and returns false when the
// interrogation window does not fit; run-time errors (step 0 or negative, overflow) are thrown.
bool PlaceDatGrid(Program& program, DatGrid& grid);

// Where the data items go: the components and the status of each grid point.
struct DatTargets {
    Grid<double>& compX;
    Grid<double>& compY;
    Grid<std::int32_t>& status;
};

// Reads every item after the header up to the end of the file into the grid: tokens 1 and 2
// give the pixel position, tokens 7 and 8 the components; the point's status becomes 1.
void ReadDatData(DatItemReader& items, const DatGrid& grid, DatTargets targets);

} // namespace marovane

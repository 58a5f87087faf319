#pragma once
// What the field reader and the buffer loader share of the DaVis VEC format: the
// 256-byte header and the frames of 32-bit floats.
#include "fields/Arrays.h"

#include <cstdint>
#include <string>

namespace marovane {

class InputFile;
struct Program;

constexpr int VecHeaderBytes = 256;

struct VecHeader {
    std::int16_t imageType = 0;
    std::int16_t totalRows = 0; // rows of all frames stacked
    std::int16_t columns = 0;
    std::int16_t subType = 0;
    std::int16_t gridStep = 0; // pixels
    float scaleX = 0, offsetX = 0, scaleY = 0, offsetY = 0, velocityScale = 0;
    std::string date, time, comment1, comment2;
    int frames = 0; // frames of the sub type
    int rows = 0;   // rows of one frame
};

// How the message about an unreadable sub type is logged: the field loader writes the marker
// on its own, the buffer loader together with the list of formats.
enum class SubTypeReport { MarkerApart, OnePiece };

// Reads and checks the header. A format error is logged and gives false. A grid of less than
// one row or column is RunError 9, and a file too short for the frames that are read is
// RunError 62, both before anything is allocated.
bool ReadVecHeader(Program& program, InputFile& file, VecHeader& header, SubTypeReport report);

struct VecTargets {
    Grid<double>& compX;
    Grid<double>& compY;
    Grid<std::int32_t>& status;
};

// Reads the frames into targets already dimensioned to the header's grid, front to back, one
// block per frame. Components are multiplied by the factors; statuses below 0 or from 5 up are
// warned about and kept.
void ReadVecFrames(Program& program, InputFile& file, const VecHeader& header, VecTargets targets,
                   double factorX, double factorY);

} // namespace marovane

/*
 * Turns the builder's public fields into the bytes of a VEC file: a zero-filled 256-byte header
 * with the values at their offsets, then the frames as raw floats. Tests change fields and points
 * first and call bytes() last. Nothing is checked against the frames, so a header that contradicts
 * them is written as it stands.
 */
#include "tests/VecBuilder.h"

#include <cstring>

namespace marovane::test {

namespace {

int FrameCount(int subType) {
    switch (subType) {
    case 1:
        return 9;
    case 2:
        return 2;
    case 3:
        return 10;
    default:
        return 0;
    }
}

template <class T> void Put(std::string& block, std::size_t offset, T value) {
    std::memcpy(block.data() + offset, &value, sizeof value);
}

// Writes no terminator: a shorter text ends at the zeros already in the block, and a full-length
// one runs right up to the next field.
void PutText(std::string& block, std::size_t offset, const std::string& text) {
    std::memcpy(block.data() + offset, text.data(), text.size());
}

} // namespace

VecBuilder::VecBuilder(int subType, int columns, int rows)
    : totalRows(static_cast<std::int16_t>(rows * FrameCount(subType))),
      columns(static_cast<std::int16_t>(columns)), subType(static_cast<std::int16_t>(subType)),
      frames(FrameCount(subType), std::vector<float>(std::size_t(columns) * rows, 0.0f)),
      rows_(rows) {}

float& VecBuilder::at(int frame, int i, int j) {
    // columns is also the stride, so points must be set before a test overrides it. With 30
    // columns, (7, 2) is element 6 + 1 * 30 = 36.
    return frames[frame - 1][std::size_t(i - 1) + std::size_t(j - 1) * columns];
}

std::string VecBuilder::bytes() const {
    std::string block(256, '\0');
    Put(block, 0, imageType);
    Put(block, 10, totalRows);
    Put(block, 12, columns);
    Put(block, 14, subType);
    Put(block, 20, gridStep);
    PutText(block, 34, date);
    PutText(block, 43, time);
    Put(block, 54, scaleX);
    Put(block, 58, offsetX);
    Put(block, 86, scaleY);
    Put(block, 90, offsetY);
    Put(block, 118, velocityScale);
    PutText(block, 148, comment1);
    PutText(block, 188, comment2);
    for (const auto& frame : frames)
        block.append(reinterpret_cast<const char*>(frame.data()), frame.size() * sizeof(float));
    return block;
}

} // namespace marovane::test

#pragma once
// Builds VEC file bytes byte by byte at the header's offsets, independently of the reader.
#include <cstdint>
#include <string>
#include <vector>

namespace marovane::test {

struct VecBuilder {
    // A file of the sub type with frames of columns x rows zeros; sub types other than 1 to 3
    // get no frames.
    VecBuilder(int subType, int columns, int rows);

    std::int16_t imageType = 20;
    std::int16_t totalRows, columns, subType;
    std::int16_t gridStep = 16;
    float scaleX = 0.1f, offsetX = 0, scaleY = 0.1f, offsetY = 0, velocityScale = 0.5f;
    std::string date = "12.03.04", time = "10:11:12"; // Windows-1252 bytes, up to 9
    std::string comment1, comment2;                   // Windows-1252 bytes, up to 40
    std::vector<std::vector<float>> frames;           // column index fastest

    // Value of frame k (1-based) at column i, row j.
    float& at(int frame, int i, int j);
    std::string bytes() const;

  private:
    int rows_;
};

} // namespace marovane::test

#pragma once
// Builds KRD file bytes field by field, independently of the program's writer, so that tests
// can compare what the program reads and writes against the file layout itself.
#include <array>
#include <cstdint>
#include <string>

namespace marovane::test {

struct KrdBuilder {
    KrdBuilder(int columns, int rows);

    int columns, rows;
    std::int16_t typeCode = 1;
    std::array<std::string, 7> headers; // Windows-1252 bytes are made from these UTF-8 texts
    std::array<std::int32_t, 10> recording{640, 480, 32, 32, 16, 16, 8, 8, 125, 50};
    int validCount = 0; // set from the statuses by the constructor
    std::int32_t reserved10 = 0;
    double shiftX = 0.5, shiftY = -1.5;
    std::int16_t galileiFlag = -1;
    std::array<double, 4> galilei{1, 2, 0.25, -0.75};
    int streamlines = 0;
    std::int32_t streamlineCount2 = 3;
    double scale = 2.5;
    std::int32_t reserved19 = 0;
    std::array<double, 3> palette{-1, 7, 1000};
    std::int32_t viewFlags = 5;
    std::array<double, 3> viewValues{1.5, 2.5, 3.5};
    std::int16_t coordSystem = -1, aspect = 0;
    std::int32_t background = 1;
    std::string comment;

    // The values of the data arrays (1-based indices).
    static double posX(int i) { return i * 1.25; }
    static double posY(int j) { return 10 - j * 0.5; }
    static double u(int i, int j) { return i + j / 10.0; }
    static double v(int i, int j) { return -i * j * 0.01; }
    static std::int32_t status(int i, int j) { return (i + j) % 3 == 0 ? 0 : (i == 2 ? 4 : 1); }

    std::string bytes() const;
    // Offset of the 13 recording values (after tag, type code and the header texts).
    std::size_t recordingOffset() const;
};

} // namespace marovane::test

/*
 * Assembles the bytes of a KRD file in memory for tests. bytes() appends the members through two
 * helpers, one for fixed-width values and one for texts, so the order of its statements is the
 * file layout.
 */
#include "tests/KrdBuilder.h"

#include "fields/system/CodePage.h"

#include <cstring>

namespace marovane::test {

namespace {

// The width of T is the width in the file, hence the explicit std::int32_t for plain ints. Bytes
// go out in host order, without padding.
template <class T> void Put(std::string& out, T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    out.append(raw, sizeof(T));
}

// The length counts converted bytes: Ä takes two bytes in UTF-8 but one here.
void PutText(std::string& out, const std::string& utf8) {
    std::string bytes = Utf8ToCp1252(utf8);
    Put<std::int32_t>(out, static_cast<std::int32_t>(bytes.size()));
    out += bytes;
}

} // namespace

KrdBuilder::KrdBuilder(int c, int r) : columns(c), rows(r) {
    headers = {"Datum", "Text 2", "Text 3", "", "Text 5", "Text 6", "Text 7"};
    for (int j = 1; j <= rows; ++j)
        for (int i = 1; i <= columns; ++i)
            validCount += status(i, j) > 0;
}

std::size_t KrdBuilder::recordingOffset() const {
    // 9 bytes of tag and 2 of type code. With the default headers the result is 11 + 7 * 4 + 35 =
    // 74.
    std::size_t offset = 9 + 2;
    for (const auto& h : headers)
        offset += 4 + Utf8ToCp1252(h).size();
    return offset;
}

std::string KrdBuilder::bytes() const {
    std::string out = "Kalmorind";
    Put(out, typeCode);
    for (const auto& h : headers)
        PutText(out, h);
    for (auto value : recording)
        Put(out, value);
    Put<std::int32_t>(out, columns);
    Put<std::int32_t>(out, rows);
    Put<std::int32_t>(out, validCount);
    for (int i = 1; i <= columns; ++i)
        Put(out, posX(i));
    for (int j = 1; j <= rows; ++j)
        Put(out, posY(j));
    // The column runs fastest: a 2 by 2 field gives (1, 1), (2, 1), (1, 2), (2, 2).
    for (int j = 1; j <= rows; ++j)
        for (int i = 1; i <= columns; ++i)
            Put(out, u(i, j));
    for (int j = 1; j <= rows; ++j)
        for (int i = 1; i <= columns; ++i)
            Put(out, v(i, j));
    for (int j = 1; j <= rows; ++j)
        for (int i = 1; i <= columns; ++i)
            Put(out, status(i, j));
    Put(out, reserved10);
    Put(out, shiftX);
    Put(out, shiftY);
    Put(out, galileiFlag);
    for (double g : galilei)
        Put(out, g);
    Put<std::int32_t>(out, streamlines);
    for (int k = 1; k <= streamlines; ++k)
        for (double value : {k * 1.5, k * -2.0, 0.0, k * 0.125})
            Put(out, value);
    Put(out, streamlineCount2);
    Put(out, scale);
    for (int k = 1; k <= 9; ++k)
        Put<std::int32_t>(out, k * 1000);
    for (int k = 0; k < 7; ++k)
        Put(out, reserved19);
    for (double p : palette)
        Put(out, p);
    Put(out, viewFlags);
    for (double v : viewValues)
        Put(out, v);
    Put(out, coordSystem);
    Put(out, aspect);
    Put(out, background);
    PutText(out, comment);
    Put<std::int32_t>(out, -1);
    return out;
}

} // namespace marovane::test

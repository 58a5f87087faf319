#include "tests/DatBuilder.h"

#include "fields/CodePage.h"

#include <cstdio>

namespace marovane::test {

DatBuilder& DatBuilder::vector(double x, double y, double u, double v) {
    char line[160];
    std::snprintf(line, sizeof line, "  %.4f   %.4f  1.5  -2.5  9  9  %.6g  %.6g", x, y, u, v);
    data.push_back(line);
    return *this;
}

std::string DatBuilder::bytes() const {
    std::string text;
    for (const auto& item : items)
        text += item + "\r\n";
    for (const auto& line : data)
        text += line + "\r\n";
    return Utf8ToCp1252(text);
}

} // namespace marovane::test

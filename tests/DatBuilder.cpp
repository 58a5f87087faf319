/*
 * Assembles a DAT file in memory: vector() appends data lines and returns the builder for
 * chaining, and bytes() writes the 16 header items followed by those lines in call order.
 */
#include "tests/DatBuilder.h"

#include "fields/system/CodePage.h"

#include <charconv>

namespace marovane::test {

namespace {

// printf's "%.<precision>f" or "%.<precision>g" in the "C" locale, whatever the test's locale is.
std::string Number(double value, std::chars_format format, int precision) {
    char text[64];
    auto written = std::to_chars(text, text + sizeof text, value, format, precision);
    // to_chars writes no terminating null, so the returned end pointer sets the length.
    return {text, written.ptr};
}

} // namespace

DatBuilder& DatBuilder::vector(double x, double y, double u, double v) {
    using std::chars_format;
    data.push_back("  " + Number(x, chars_format::fixed, 4) + "   " +
                   Number(y, chars_format::fixed, 4) + "  1.5  -2.5  9  9  " +
                   Number(u, chars_format::general, 6) + "  " +
                   Number(v, chars_format::general, 6));
    return *this;
}

std::string DatBuilder::bytes() const {
    std::string text;
    for (const auto& item : items)
        text += item + "\r\n";
    for (const auto& line : data)
        text += line + "\r\n";
    // Converting last turns the ü of "Müller" from two UTF-8 bytes into one.
    return Utf8ToCp1252(text);
}

} // namespace marovane::test

#include "fields/NumberText.h"

#include "fields/RunError.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale>

namespace marovane {

namespace {

// Up to 15 significant digits, exponent form outside 1E-4 .. 1E15, no zero before the point.
std::string Digits(double value) {
    if (value == 0 || std::isnan(value)) return "0";
    char text[40];
    std::snprintf(text, sizeof text, "%.15G", value);
    std::string s = text;
    std::size_t start = s[0] == '-' ? 1 : 0;
    if (s.compare(start, 2, "0.") == 0) s.erase(start, 1);
    return s;
}

} // namespace

std::string TrimmedNumberText(double value) {
    return Digits(value);
}

std::string InvariantNumberText(double value) {
    std::string s = Digits(value);
    return s[0] == '-' ? s : " " + s;
}

std::string PrintedNumber(double value, char decimalSeparator) {
    std::string s = InvariantNumberText(value);
    for (char& c : s)
        if (c == '.') c = decimalSeparator;
    return s;
}

char LocaleDecimalSeparator() {
    static const char separator = [] {
        try {
            return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
        } catch (const std::exception&) {
            return '.';
        }
    }();
    return separator;
}

std::string PrintedNumber(double value) {
    return PrintedNumber(value, LocaleDecimalSeparator());
}

double ReadNumber(std::string_view text) {
    std::string compact;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') compact += c;
    std::size_t i = 0;
    std::string number;
    auto digits = [&] {
        while (i < compact.size() && std::isdigit(static_cast<unsigned char>(compact[i])))
            number += compact[i++];
    };
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) number += compact[i++];
    std::size_t mantissaStart = number.size();
    digits();
    if (i < compact.size() && compact[i] == '.') {
        number += compact[i++];
        digits();
    }
    if (number.size() == mantissaStart || number.substr(mantissaStart) == ".") return 0;
    if (i < compact.size() &&
        (compact[i] == 'E' || compact[i] == 'e' || compact[i] == 'D' || compact[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "E";
        if (j < compact.size() && (compact[j] == '+' || compact[j] == '-'))
            exponent += compact[j++];
        std::size_t digitStart = j;
        while (j < compact.size() && std::isdigit(static_cast<unsigned char>(compact[j])))
            exponent += compact[j++];
        if (j > digitStart) number += exponent;
    }
    return std::strtod(number.c_str(), nullptr);
}

std::int32_t RoundToInt32(double value) {
    double rounded = std::nearbyint(value); // default rounding mode: halves to even
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) throw RunError(ErrOverflow);
    return static_cast<std::int32_t>(rounded);
}

std::int16_t RoundToInt16(double value) {
    double rounded = std::nearbyint(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw RunError(ErrOverflow);
    return static_cast<std::int16_t>(rounded);
}

} // namespace marovane

#include "fields/NumberText.h"

#include "fields/RunError.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <locale>

namespace marovane {

namespace {

// Up to 15 significant digits, exponent form outside 1E-4 .. 1E15, no zero before the point.
std::string Digits(double value) {
    if (value == 0 || std::isnan(value)) return "0";
    std::string s = GeneralNumberText(value, 15);
    std::size_t start = s[0] == '-' ? 1 : 0;
    if (s.compare(start, 2, "0.") == 0) s.erase(start, 1);
    return s;
}

// The value of an exponent's "[+|-]digits", held within ±2^40: far beyond any double's range,
// and still safe to add to.
std::int64_t ExponentValue(std::string_view exponent) {
    bool negative = !exponent.empty() && exponent.front() == '-';
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+'))
        exponent.remove_prefix(1);
    constexpr std::int64_t limit = std::int64_t(1) << 40;
    std::int64_t magnitude = 0;
    auto parsed = std::from_chars(exponent.data(), exponent.data() + exponent.size(), magnitude);
    if (parsed.ec == std::errc::result_out_of_range || magnitude > limit) magnitude = limit;
    return negative ? -magnitude : magnitude;
}

// The power of ten of the first significant digit of "[-]digits[.digits][E[+|-]digits]".
std::int64_t LeadingPower(std::string_view number) {
    std::size_t e = std::min(number.find('E'), number.size());
    std::string_view mantissa = number.substr(0, e);
    std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    auto power = static_cast<std::int64_t>(point) - static_cast<std::int64_t>(first);
    if (first < point) --power;
    return e < number.size() ? power + ExponentValue(number.substr(e + 1)) : power;
}

// The value of a text of the form above, exactly as strtod gives it in the "C" locale:
// from_chars leaves the value alone when it overflows or underflows, strtod gives ±HUGE_VAL or ±0.
double DecimalValue(std::string_view number) {
    if (number.front() == '+') number.remove_prefix(1);
    double value = 0;
    auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
    if (parsed.ec != std::errc::result_out_of_range) return value;
    double magnitude = LeadingPower(number) > 0 ? HUGE_VAL : 0.0;
    return number.front() == '-' ? -magnitude : magnitude;
}

} // namespace

std::string GeneralNumberText(double value, int significantDigits) {
    // Digits, sign, point and an exponent of up to "E-324" fit.
    std::string s(static_cast<std::size_t>(std::max(significantDigits, 6)) + 16, '\0');
    auto written = std::to_chars(s.data(), s.data() + s.size(), value, std::chars_format::general,
                                 significantDigits);
    s.resize(static_cast<std::size_t>(written.ptr - s.data()));
    // to_chars writes "%g"'s lower case ("1e+20", "inf"); "%G" writes upper case.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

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
    return DecimalValue(number);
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

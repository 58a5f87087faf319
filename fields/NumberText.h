#pragma once
// How numbers become text and text becomes numbers, the same everywhere in the program and
// whatever numeric locale the C library was given (the Qt application sets the user's).
#include <cstdint>
#include <string>
#include <string_view>

namespace marovane {

// "." separator, no zero before the point below 1, a blank before a number that is not
// negative: 0.5 -> " .5", -0.25 -> "-.25", 3 -> " 3". Up to 15 significant digits.
std::string InvariantNumberText(double value);
// The same without the leading blank: ".5", "-.25", "3".
std::string TrimmedNumberText(double value);
// "%.<significantDigits>G" as printf writes it in the "C" locale, whatever the C library's
// locale is: "1.5", "1E+20", "-2.5E-05".
std::string GeneralNumberText(double value, int significantDigits);
// A number as the print-style writer puts it into a text file: the locale's decimal separator
// and a blank reserved for the sign.
std::string PrintedNumber(double value);
std::string PrintedNumber(double value, char decimalSeparator);
// The decimal separator of the user's number settings ("," on a German system).
char LocaleDecimalSeparator();

// Reads the leading numeric part of a text: sign, digits, "." separator, exponent ("15E-6");
// blanks are skipped; an empty or non-numeric text reads as 0.
double ReadNumber(std::string_view text);

// Rounds to the nearest 32-bit integer, halves to even. Outside the range: RunError 6.
std::int32_t RoundToInt32(double value);
std::int16_t RoundToInt16(double value);

} // namespace marovane

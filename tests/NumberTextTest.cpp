// Number text and number reading against the C library in the "C" locale, which they must equal
// byte for byte and bit for bit whatever locale the test runs under.
#include "fields/NumberText.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace marovane {
namespace {

// The C library's number functions in the "C" locale, for this thread, while the object lives.
class ClassicCLibrary {
  public:
    // uselocale changes the locale of the calling thread only and returns the one set before,
    // which the destructor needs. Other threads keep their own locale.
    ClassicCLibrary()
        : classic_(newlocale(LC_ALL_MASK, "C", nullptr)), previous_(uselocale(classic_)) {}
    // The old locale goes back first, because a locale must not be freed while a thread still uses
    // it.
    ~ClassicCLibrary() {
        uselocale(previous_);
        freelocale(classic_);
    }
    // A copy would free the same locale a second time.
    ClassicCLibrary(const ClassicCLibrary&) = delete;
    ClassicCLibrary& operator=(const ClassicCLibrary&) = delete;

    // Gives the "C" form only while an object of this class lives on the calling thread, although
    // it is static. The buffer is ample: with 15 digits the longest text has 22 characters, a
    // sign, 15 digits, a point and an exponent such as E-324.
    static std::string Printed(double value, int digits) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*G", digits, value);
        return text;
    }

  private:
    // Must stay declared before previous_: members are initialised in this order, and the
    // initialiser of previous_ installs classic_.
    locale_t classic_;
    locale_t previous_;
};

// Comparing bits also tells -0.0 from 0.0, which == treats as equal.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

TEST(NumberText, GeneralFormIsPrintfsUpperCaseGInTheCLocale) {
    ClassicCLibrary classic;
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Several values sit where %G changes form, which it decides after rounding. At 15 digits
    // 999999999999999.5 rounds up to 1E+15 and takes the exponent form, while
    // 9.9999999999999995e-5 rounds up to 0.0001 and leaves it.
    std::vector<double> values = {0.5,
                                  -0.25,
                                  1e-4,
                                  9.9999999999999995e-5,
                                  9.99999999999999e-5,
                                  999999999999999.5,
                                  99999999999999.95,
                                  1e15,
                                  1e16,
                                  -1e-5,
                                  DBL_TRUE_MIN,
                                  -DBL_TRUE_MIN,
                                  DBL_MIN,
                                  2.5e-310,
                                  DBL_MAX,
                                  -DBL_MAX,
                                  1e100,
                                  1e-100,
                                  123456789012345678.0,
                                  0.1,
                                  1.0 / 3,
                                  2.0 / 3,
                                  0.0,
                                  -0.0,
                                  inf,
                                  -inf,
                                  1e21,
                                  5e-5,
                                  0.00015};
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(20240601);
    for (int k = 0; k < 100000; ++k) {
        // Random bit patterns reach the whole exponent range, including infinities and denormals;
        // NaN patterns are left out.
        double any = std::bit_cast<double>(random());
        if (!std::isnan(any)) values.push_back(any);
        // The top 53 bits scaled by 2^-53 give a fraction from 0 up to but not including 1. The
        // powers from 10^-20 to 10^19 bring it to sizes on both sides of the exponent form.
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), -53) *
                         std::pow(10.0, static_cast<int>(random() % 40) - 20));
    }
    // The digit count also moves the limit of the exponent form: 99999999999999.95 is
    // 100000000000000 with 15 digits but 1E+14 with 7.
    for (double value : values)
        for (int digits : {15, 7}) {
            ASSERT_EQ(GeneralNumberText(value, digits), ClassicCLibrary::Printed(value, digits))
                << std::hexfloat << value << " with " << digits << " digits";
        }
}

TEST(NumberText, InvariantFormAtTheEdgesOfTheExponentForm) {
    struct Case {
        double value;
        const char* text;
    };
    // A blank takes the place of the sign unless the number is negative, and no zero stands before
    // the point. Negative zero and NaN both read as a plain zero.
    const Case cases[] = {
        {9.9999999999999995e-5, " .0001"},
        {9.99999999999999e-5, " 9.99999999999999E-05"},
        {999999999999999.5, " 1E+15"},
        {99999999999999.95, " 100000000000000"},
        {-0.0, " 0"},
        {DBL_TRUE_MIN, " 4.94065645841247E-324"},
        {-DBL_MAX, "-1.79769313486232E+308"},
        {1e100, " 1E+100"},
        {-0.00012345, "-.00012345"},
        {std::numeric_limits<double>::infinity(), " INF"},
        {std::nan(""), " 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InvariantNumberText(c.value), c.text) << std::hexfloat << c.value;
}

TEST(NumberText, ReadNumberIsStrtodInTheCLocale) {
    ClassicCLibrary classic;
    // These texts lie at the limits of a double. 2.4703282292062327E-324 is just under half the
    // smallest denormal and becomes 0, while the one ending in 8 rounds up to it. 9007199254740993
    // is 2^53 + 1, a tie that goes to the even neighbour 9007199254740992.
    std::vector<std::string> texts = {"1E400",
                                      "-1E400",
                                      "1E-400",
                                      "-1E-400",
                                      "4.9E-324",
                                      "2.4703282292062327E-324",
                                      "2.4703282292062328E-324",
                                      "1.7976931348623158E308",
                                      "1.7976931348623159E308",
                                      "2.2250738585072011E-308",
                                      "+5",
                                      "+.5E+1",
                                      "-.0",
                                      "5.",
                                      "5.E3",
                                      "0E99999999999999999999",
                                      "1E99999999999999999999",
                                      "-1E-99999999999999999999",
                                      "0.000000000001E-320",
                                      "123456789012345678901234567890E279",
                                      "00000000000000000000000000001E-330",
                                      "9007199254740993",
                                      "0.1000000000000000055511151231257827021181583404541015625"};
    std::mt19937_64 random(20240602);
    // May return an empty string, so some texts have no digits at all before the exponent, or
    // consist of a sign alone.
    auto digits = [&](std::size_t most) {
        std::string s(random() % (most + 1), '0');
        for (char& c : s)
            c = static_cast<char>('0' + random() % 10);
        return s;
    };
    const char* signs[] = {"", "+", "-"};
    for (int k = 0; k < 100000; ++k) {
        std::string text = signs[random() % 3] + digits(25);
        if (random() % 2) text += "." + digits(25);
        if (random() % 4) {
            text += random() % 2 ? "E" : "e";
            text += signs[random() % 3];
            // Half the exponents run from 0 to 29, the others from 280 to 359, where results
            // overflow or sink to denormals and zero.
            text += std::to_string(random() % 2 ? random() % 30 : 280 + random() % 80);
        }
        texts.push_back(text);
    }
    for (const auto& text : texts)
        ASSERT_EQ(Bits(ReadNumber(text)), Bits(std::strtod(text.c_str(), nullptr))) << text;
}

TEST(NumberText, ReadNumberKeepsItsOwnExponentLettersAndStopsBeforeHexAndWords) {
    struct Case {
        const char* text;
        double value;
    };
    // The expected values are written out because strtod differs here: it knows no D exponent and
    // would read "0x1p3" as 8. An exponent letter without digits after it is ignored, so "2.5e"
    // stays 2.5.
    const Case cases[] = {{"1D-2", 0.01}, {"1d+2", 100}, {"0x1p3", 0},  {"INF", 0},
                          {"nan", 0},     {" - 5", -5},  {"2.5e", 2.5}, {"1E+x", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadNumber(c.text), c.value) << c.text;
}

} // namespace
} // namespace marovane

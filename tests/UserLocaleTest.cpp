// Numbers keep their "." under the user's locale; the "de_DE." run gives the German one to the
// whole C library, as constructing the Qt application does.
#include "fields/NumberText.h"
#include "tests/GermanRun.h"

#include <clocale>
#include <cstdio>

#include <gtest/gtest.h>

namespace marovane {
namespace {

TEST(UserLocale, TheGermanRunHasTheCommaInTheCLibraryAndThePrintedNumbers) {
    if (!test::GermanRun()) GTEST_SKIP() << "not the German run";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    char text[16];
    std::snprintf(text, sizeof text, "%g", 0.5);
    EXPECT_STREQ(text, "0,5");
    EXPECT_EQ(LocaleDecimalSeparator(), ',');
    EXPECT_EQ(PrintedNumber(-2.5), "-2,5");
}

TEST(UserLocale, NumbersAreReadAndWrittenWithThePoint) {
    EXPECT_EQ(ReadNumber(".5"), 0.5);
    EXPECT_EQ(ReadNumber("30.5"), 30.5);
    EXPECT_EQ(ReadNumber("-1.25E-3"), -1.25e-3);
    EXPECT_EQ(ReadNumber("2,5"), 2);
    EXPECT_EQ(InvariantNumberText(0.5), " .5");
    EXPECT_EQ(TrimmedNumberText(-1234.5678), "-1234.5678");
    EXPECT_EQ(InvariantNumberText(2.5e-7), " 2.5E-07");
    EXPECT_EQ(GeneralNumberText(12.75, 7), "12.75");
}

} // namespace
} // namespace marovane

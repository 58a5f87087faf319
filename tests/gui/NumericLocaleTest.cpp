/*
 * Checks that C number functions keep the point as decimal sign while a German run still finds the
 * comma through Qt and LocaleDecimalSeparator.
 */
#include "fields/NumberText.h"
#include "tests/GermanRun.h"

#include <QLocale>
#include <clocale>

#include <gtest/gtest.h>

namespace marovane {
namespace {

TEST(NumericLocale, TheApplicationTakesTheUserLocaleButKeepsThePointForNumbers) {
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    // The remaining values hold for a German locale alone.
    if (!test::GermanRun()) return;
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "de_DE.UTF-8");
    EXPECT_EQ(QLocale::system().decimalPoint(), ",");
    EXPECT_EQ(LocaleDecimalSeparator(), ',');
}

} // namespace
} // namespace marovane

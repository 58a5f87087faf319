// The core tests run under the user's whole locale, numbers included, as a Qt application sets
// it and before the program puts the numeric part back: the core's results must not depend on it.
#include <clocale>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

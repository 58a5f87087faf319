/*
 * Passes the words after the program's name to RunHeadless and exits with the status it returns.
 */
#include "tests/headless/HeadlessRunner.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return marovane::headless::RunHeadless(arguments, std::cerr);
}

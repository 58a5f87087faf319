// Orvel DAT files through the field loader.
#include "fields/files/FieldLoader.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace marovane;
using namespace marovane::fuzz;

// A new program for every input keeps one file's state out of the next; the load check runs
// whether or not the file was accepted.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input = WriteInput("input.dat", data, size);
    FreshProgram fresh;
    LoadVectorField(fresh.program, input);
    CheckFieldLoad(fresh);
    return 0;
}

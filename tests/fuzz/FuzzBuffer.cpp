// The buffer loader. The first byte picks the format (DAT, KRD, VEC); the rest is the file.
#include "fields/files/BufferLoader.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace marovane;
using namespace marovane::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const char* const names[] = {"input.dat", "input.krd", "input.vec"};
    std::string input = WriteInput(names[data[0] % 3], data + 1, size - 1);
    FreshProgram fresh;
    LoadBufferField(fresh.program, input);
    CheckBufferLoad(fresh, input);
    return 0;
}

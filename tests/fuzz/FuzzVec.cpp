// DaVis VEC files through the field loader.
#include "fields/files/FieldLoader.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace marovane;
using namespace marovane::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input = WriteInput("input.vec", data, size);
    FreshProgram fresh;
    LoadVectorField(fresh.program, input);
    CheckFieldLoad(fresh);
    if (!fresh.program.run.AbortFile) {
        const VectorField& f = fresh.program.field;
        int valid = 0;
        // Recounts the loader's own tally from the status array: a status above 0 counts as valid,
        // 0 and below do not. A refused load skips this, since its arrays carry no promise here.
        for (std::size_t k = 0; k < f.VecStatus.count(); ++k)
            valid += f.VecStatus.data()[k] > 0;
        Expect(valid == f.ValidVectorCount, "the valid vectors are counted", fresh.log());
    }
    return 0;
}

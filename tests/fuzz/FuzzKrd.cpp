// KRD files through the field loader. A file that loads is saved, loaded and saved again: the
// two saved files must be the same bytes, so nothing read is lost or misplaced on the way.
#include "fields/files/FieldLoader.h"
#include "fields/files/KrdFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>

using namespace marovane;
using namespace marovane::fuzz;

namespace {

std::string SaveAndRead(FreshProgram& fresh, const std::string& path) {
    std::remove(path.c_str());
    SaveVectorField(fresh.program, path);
    Expect(EndsWith(fresh.log(), "fertig\r\n"), "a loaded field must save", fresh.log());
    return ReadFile(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input = WriteInput("input.krd", data, size);
    FreshProgram fresh;
    LoadVectorField(fresh.program, input);
    CheckFieldLoad(fresh);
    if (fresh.program.run.AbortFile) return 0;

    std::string first = SaveAndRead(fresh, ScratchFolder() + "/first.krd");
    FreshProgram again;
    LoadVectorField(again.program, ScratchFolder() + "/first.krd");
    CheckFieldLoad(again);
    Expect(!again.program.run.AbortFile && !again.program.run.RunHadProblems,
           "a saved field must load without a report", again.log());
    std::string second = SaveAndRead(again, ScratchFolder() + "/second.krd");
    Expect(first == second, "saving a reloaded field must give the same bytes");
    return 0;
}

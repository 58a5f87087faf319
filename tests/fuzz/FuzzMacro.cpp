// Macro files through the loader of the "Datei" menu. A refused file leaves the macro as it was;
// a loaded one saves and loads again to the same bytes.
#include "macro/MacroFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>

using namespace marovane;
using namespace marovane::fuzz;

namespace {

std::string SaveAndRead(FreshProgram& fresh, const std::string& path) {
    std::remove(path.c_str()); // the writer does not shorten an existing file
    Expect(SaveMacroList(fresh.program, path) && fresh.ui.boxes.empty(), "a loaded macro saves");
    return ReadFile(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input = WriteInput("input.mak", data, size);
    FreshProgram fresh;
    auto sentinel = std::make_shared<MacroEvent>();
    sentinel->add(EventIdKey, std::int32_t(40101));
    fresh.program.macro.replaceAll({sentinel});

    bool loaded = LoadMacroList(fresh.program, input);
    const MacroEventList& macro = fresh.program.macro;
    Expect(macro.lines().count() == macro.count(), "the list stays parallel to the macro");
    if (!loaded) {
        Expect(fresh.ui.boxes.size() == 1, "a refused macro file is reported once");
        Expect(fresh.ui.boxes[0].title == "Marovane", "the macro file's boxes carry the title");
        Expect(macro.count() == 1 && macro.at(1) == sentinel, "a refused file keeps the macro");
        return 0;
    }
    Expect(fresh.ui.boxes.empty(), "a loaded macro shows no box");
    Expect(macro.lines().selectedLine() == -1, "no line is selected after loading");

    std::string first = SaveAndRead(fresh, ScratchFolder() + "/first.mak");
    FreshProgram again;
    Expect(LoadMacroList(again.program, ScratchFolder() + "/first.mak"), "a saved macro loads");
    Expect(again.program.macro.count() == macro.count(), "the reloaded macro has every command");
    Expect(SaveAndRead(again, ScratchFolder() + "/second.mak") == first,
           "saving a reloaded macro must give the same bytes");
    return 0;
}

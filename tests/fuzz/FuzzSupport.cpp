/*
 * Puts fuzz inputs on disk for readers that take a path, and checks what a load left in the
 * program. A target writes its bytes with WriteInput, loads them into a new FreshProgram and hands
 * that to CheckFieldLoad or CheckBufferLoad. These hold the end of the run log and the array sizes
 * against the AbortFile flag; a broken promise goes to Fail, which aborts. The scratch folder is
 * the state that all inputs of one process share: it is made at the first ScratchFolder call and
 * removed by Fail or at exit.
 */
#include "tests/fuzz/FuzzSupport.h"

#include "fields/Reports.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace marovane::fuzz {

namespace {

std::string MadeScratchFolder; // empty until it exists

// Runs as an exit handler and from Fail, possibly before a folder exists; the empty name then ends
// it. The error_code overload keeps a failed removal from throwing out of the exit handler.
void RemoveScratchFolder() {
    if (MadeScratchFolder.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(MadeScratchFolder, ignored);
}

std::string MakeScratchFolder() {
    std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "marovane-fuzz-XXXXXX").string();
    // mkdtemp replaces the six X in place, so afterwards pattern holds the real name. That name is
    // stored once the folder exists, so a Fail here removes nothing.
    if (!::mkdtemp(pattern.data())) Fail("cannot make the scratch folder");
    MadeScratchFolder = pattern;
    std::atexit(RemoveScratchFolder);
    return pattern;
}

} // namespace

const std::string& ScratchFolder() {
    static const std::string folder = MakeScratchFolder();
    return folder;
}

std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::string path = ScratchFolder() + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) Fail("cannot write " + path);
    // An empty input skips fwrite, so data may be null then, and leaves a file of 0 bytes.
    if (size > 0 && std::fwrite(data, 1, size, file) != size) Fail("cannot write " + path);
    std::fclose(file);
    return path;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

FreshProgram::FreshProgram() {
    program.run.WorkFolder = ScratchFolder() + "/no-log/";
}

void Fail(const std::string& what, const std::string& log) {
    std::fprintf(stderr, "\n*** %s\n", what.c_str());
    if (!log.empty()) std::fprintf(stderr, "--- run log ---\n%s\n---------------\n", log.c_str());
    RemoveScratchFolder(); // abort() skips the exit handlers; libFuzzer keeps the input itself
    std::abort();
}

bool EndsWith(std::string_view text, std::string_view end) {
    // Sizes are compared first because the subtraction is unsigned: 3 - 8 would wrap round to a
    // huge offset and substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

const char* BrokenFieldArrays(const VectorField& f) {
    if (f.PosX.size() != f.ColumnCount || f.PosY.size() != f.RowCount)
        return "position arrays of the grid's size";
    // The background grid is held to the same size and reports under the same message.
    for (const auto* grid : {&f.CompX, &f.CompY, &f.BackgroundValue})
        if (grid->columns() != f.ColumnCount || grid->rows() != f.RowCount)
            return "component arrays of the grid's size";
    if (f.VecStatus.columns() != f.ColumnCount || f.VecStatus.rows() != f.RowCount)
        return "status array of the grid's size";
    if (f.StreamlineCount > MaxStreamlines || f.StreamlineCount2 > MaxStreamlines)
        return "at most 50 streamlines";
    return nullptr;
}

const char* BrokenBufferArrays(const BufferField& b) {
    for (const auto* grid : {&b.BufferCompX, &b.BufferCompY})
        if (grid->columns() != b.BufferColumns || grid->rows() != b.BufferRows)
            return "buffer arrays of the buffer's size";
    if (b.BufferStatus.columns() != b.BufferColumns || b.BufferStatus.rows() != b.BufferRows)
        return "buffer status of the buffer's size";
    return nullptr;
}

void CheckFieldLoad(const FreshProgram& fresh) {
    const Program& p = fresh.program;
    const VectorField& f = p.field;
    std::string log = fresh.log();
    if (p.run.AbortFile) {
        Expect(EndsWith(log, AbortLine), "a refused load must end with the abort line", log);
        return;
    }
    Expect(EndsWith(log, "fertig\r\n"), "a load must end with fertig", log);
    Expect(f.ColumnCount >= 1 && f.RowCount >= 1, "a loaded field has a grid", log);
    if (const char* broken = BrokenFieldArrays(f)) Fail(broken, log);
}

void CheckBufferLoad(const FreshProgram& fresh, const std::string& path) {
    const Program& p = fresh.program;
    const BufferField& b = p.buffer;
    std::string log = fresh.log();
    if (p.run.AbortFile) {
        Expect(EndsWith(log, AbortLine), "a refused buffer load must end with the abort line", log);
        Expect(b.BufferFilePath.empty(), "a refused buffer load names no file", log);
    } else {
        Expect(EndsWith(log, "fertig\r\n"), "a buffer load must end with fertig", log);
        Expect(b.BufferFilePath == path, "a loaded buffer names its file", log);
        Expect(b.BufferColumns >= 1 && b.BufferRows >= 1, "a loaded buffer has a grid", log);
    }
    // Unlike the field check, this one also runs after a refused load, so the counts and arrays
    // must agree then too.
    if (const char* broken = BrokenBufferArrays(b)) Fail(broken, log);
    const VectorField& f = p.field;
    Expect(f.ColumnCount == 0 && f.CompX.count() == 0, "the buffer loader never touches the field",
           log);
}

} // namespace marovane::fuzz

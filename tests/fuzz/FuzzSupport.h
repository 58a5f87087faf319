#pragma once
// What every fuzz target shares: the input bytes as a file in a scratch folder, a fresh program
// per input, and checks that stop the fuzzer when a reader breaks its promises.
#include "fields/Program.h"
#include "ui/ScriptedUi.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace marovane::fuzz {

// A folder of this process (in /dev/shm when there is one), removed at exit.
const std::string& ScratchFolder();

// Writes the bytes to `name` in the scratch folder and returns its path.
std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size);
std::string ReadFile(const std::string& path);

// A program as the run loop has it, with a scripted ui. Its WorkFolder names a folder that does
// not exist, so the run log stays in the log view and no Log.txt grows across inputs.
struct FreshProgram {
    ui::ScriptedUi ui;
    Program program{ui};
    FreshProgram();
    std::string log() const { return program.log.plainText(); }
};

// Prints the message and the log, removes the scratch folder and aborts, so that libFuzzer keeps
// the input.
[[noreturn]] void Fail(const std::string& what, const std::string& log = {});
inline void Expect(bool condition, const std::string& what, const std::string& log = {}) {
    if (!condition) Fail(what, log);
}

bool EndsWith(std::string_view text, std::string_view end);

// The first promise that the field's arrays break (every per-point array on the grid, at most 50
// streamlines), or nullptr; the same for the buffer's arrays and its size.
const char* BrokenFieldArrays(const VectorField& field);
const char* BrokenBufferArrays(const BufferField& buffer);

// A field load ended as the frame promises: either "fertig" and arrays of the field's grid, or
// AbortFile with the abort line last.
void CheckFieldLoad(const FreshProgram& fresh);
// The same for the buffer loader.
void CheckBufferLoad(const FreshProgram& fresh, const std::string& path);

} // namespace marovane::fuzz

#pragma once
// Shared test helpers: a fresh program with a scripted ui, a temporary folder, file bytes.
#include "fields/Program.h"
#include "ui/ScriptedUi.h"

#include <filesystem>
#include <string>

namespace marovane::test {

// A temporary folder, removed with everything in it at the end of the test.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    // The path of a file in the folder.
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// A fresh program whose ui is scripted; WorkFolder is a temporary folder, so Log.txt lands there.
struct Fixture {
    ui::ScriptedUi ui;
    Program program{ui};
    TempDir dir;
    Fixture() { program.run.WorkFolder = dir.path() + "/"; }
    std::string log() const { return program.log.plainText(); }
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// The folder with the measured PIV fields (tests/data/real); a missing folder throws, naming it.
std::string RealDataFolder();
// The path of a measured field below that folder, e.g. "krd/cavity/day2a005000.krd". A missing
// file throws, naming its path, so the test fails with it instead of reading an empty file.
std::string RealField(const std::string& relative);

} // namespace marovane::test

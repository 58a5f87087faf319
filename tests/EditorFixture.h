#pragma once
// A fresh program with a scripted ui and scripted editor windows, and helpers to lay out a
// macro and read it back.
#include "ScriptedParameterDialogs.h"
#include "TestSupport.h"
#include "editor/MacroEditor.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace marovane::test {

struct EditorFixture : Fixture {
    ScriptedParameterDialogs dialogs;
    MacroEditor editor{program, dialogs};

    // Appends commands that hold only their id (as a macro file stores it).
    void seed(std::initializer_list<std::int32_t> ids);
    // Appends a command with its values; returns the record.
    MacroEventPtr seed(std::int32_t id,
                       const std::vector<std::pair<std::string, MacroValue>>& values);
    std::vector<std::int32_t> ids() const;
    // The record at 1-based position.
    MacroEvent& record(int position) const { return *program.macro.at(position); }
    int selected() const { return program.macro.lines().selectedLine(); }
    void select(int line) { program.macro.lines().setSelectedLine(line); }
};

// The keys of a record in their order.
std::vector<std::string> KeysOf(const MacroEvent& event);

} // namespace marovane::test

#pragma once
// What the macro editor's buttons work on: the program with its macro, the windows that ask
// for a command and its parameters, and the main window's file dialog.
#include "editor/ParameterDialogs.h"
#include "fields/Program.h"
#include "ui/CommonDialog.h"

namespace marovane {

struct MacroEditor {
    MacroEditor(Program& program, ParameterDialogs& dialogs);

    Program& program;
    ParameterDialogs& dialogs;
    CommonDialog& commonDialog; // the program's one file dialog
};

inline MacroEditor::MacroEditor(Program& program, ParameterDialogs& dialogs)
    : program(program), dialogs(dialogs), commonDialog(program.commonDialog) {}

} // namespace marovane

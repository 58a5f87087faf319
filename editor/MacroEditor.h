#pragma once
// What the macro editor's buttons work on: the program with its macro, the windows that ask
// for a command and its parameters, and the main window's file dialog.
#include "editor/CommonDialog.h"
#include "editor/ParameterDialogs.h"

namespace marovane {

struct Program;

struct MacroEditor {
    MacroEditor(Program& program, ParameterDialogs& dialogs) : program(program), dialogs(dialogs) {}

    Program& program;
    ParameterDialogs& dialogs;
    CommonDialog commonDialog;
};

} // namespace marovane

#pragma once
// The program-wide state: one owned object, passed by reference, so that every test can start
// from a fresh program.
#include "fields/VectorField.h"
#include "macro/MacroEvent.h"
#include "macro/RunState.h"
#include "ui/CommonDialog.h"
#include "ui/LogView.h"
#include "ui/Ui.h"

namespace marovane {

struct Program {
    explicit Program(ui::Ui& ui) : ui(ui) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ui::Ui& ui;
    VectorField field;
    BufferField buffer;
    RunState run;
    MacroEventList macro;
    MacroEventPtr CurrentMacroEvent; // the command being created, edited, saved, loaded or run
    CommonDialog commonDialog;       // the main window's file dialog, shared by every file choice
    ui::LogView log; // the log window's view; collects pieces while the window is hidden
};

} // namespace marovane

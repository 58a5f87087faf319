/*
 * Deletes or moves the selected record of the macro. The selection is a 0-based line while the
 * macro's records count from 1, hence the + 1 in the calls. The Click functions check the range,
 * and MoveLine relies on that.
 */
#include "editor/MoveCommands.h"

#include "fields/Program.h"

namespace marovane {

namespace {

// The record at line `from` goes to line `to` (a neighbour) and stays selected there.
void MoveLine(Program& program, int from, int to) {
    MacroEventList& macro = program.macro;
    MacroEventPtr moved = macro.at(from + 1);
    program.CurrentMacroEvent = moved;
    macro.remove(from + 1);
    macro.insertBefore(to + 1, moved);
    macro.lines().setSelectedLine(to);
}

} // namespace

void cmdDeleteMacroEvent_Click(Program& program) {
    int selected = program.macro.lines().selectedLine();
    if (selected < 0) return;
    program.macro.remove(selected + 1);
    program.macro.lines().clearSelection();
}

void cmdMoveUp_Click(Program& program) {
    int selected = program.macro.lines().selectedLine();
    if (selected < 1) return;
    MoveLine(program, selected, selected - 1);
}

void cmdMoveDown_Click(Program& program) {
    int selected = program.macro.lines().selectedLine();
    if (selected < 0 || selected >= program.macro.count() - 1) return;
    MoveLine(program, selected, selected + 1);
}

bool lstMacroList_MouseUp(Program& program, int button) {
    if (button != RightButton) return false;
    program.macro.lines().clearSelection();
    return true;
}

} // namespace marovane

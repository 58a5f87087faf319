#pragma once
// Deleting the selected command and moving it one place up or down; the macro and its lines
// change together. Nothing selected, or no place to move to, does nothing.
namespace marovane {

struct Program;

// After a deletion no line is selected.
void cmdDeleteMacroEvent_Click(Program& program);
// The moved command stays selected, so that repeated clicks move it further.
void cmdMoveUp_Click(Program& program);
void cmdMoveDown_Click(Program& program);

// The classic code of the right mouse button.
inline constexpr int RightButton = 2;
// A released right button clears the selection; true then, and the window gives the focus to
// "&Start".
bool lstMacroList_MouseUp(Program& program, int button);

} // namespace marovane

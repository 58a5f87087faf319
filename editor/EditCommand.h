#pragma once
// "&Parameter bearbeiten": the selected command's dialog, input box or question, preset from
// its record; on success the command's keys are replaced and no line is selected. The record
// keeps its place and its line.
namespace marovane {

struct MacroEditor;

void cmdEditMacroEvent_Click(MacroEditor& editor);

} // namespace marovane

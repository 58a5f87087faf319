/*
 * Creates a macro command: the chooser supplies the id, AskParameters collects the values
 * belonging to it, and the finished record is inserted into the macro. Each Ask function returns a
 * list of values, or nothing when the user cancelled or the input was refused; an empty list is a
 * success and stands for a command without parameters. Insertion is the last step, so giving up
 * earlier adds no command. The file questions share editor.commonDialog, whose FileName and
 * InitDir carry over from one use to the next unless they are set.
 */
#include "editor/CreateCommand.h"

#include "editor/CommandParameters.h"
#include "editor/CommandQuestions.h"
#include "editor/FileChoices.h"
#include "editor/MacroEditor.h"
#include "fields/NumberText.h"
#include "fields/Program.h"
#include "fields/TrimBlanks.h"

#include <memory>

namespace marovane {

namespace {

using Parameters = std::optional<ParameterValues>;

Parameters AskComment(MacroEditor& editor) {
    auto answer = editor.program.ui.inputBox(
        {"Sie können nun eine Kommentarzeile eingeben, die dann dem Info-Text hinzugefügt wird.",
         CommentTitle, ""});
    // A comment of blanks alone counts as none. Trimming serves this test only; the text is stored
    // as typed, with its outer blanks.
    if (!answer || TrimBlanks(*answer).empty()) return std::nullopt;
    return ParameterValues{{"Comment", *answer}};
}

Parameters AskBufferFile(MacroEditor& editor, const std::string& directoryPath) {
    CommonDialog& dialog = editor.commonDialog;
    // Cleared so that the name left by another command's dialog is not proposed here.
    dialog.FileName = "";
    dialog.InitDir = directoryPath;
    if (!ChooseFieldFile(editor.program, dialog)) return std::nullopt;
    return ParameterValues{{"FileName", dialog.FileName}};
}

Parameters AskFaultVectors(MacroEditor& editor) {
    // Passing nothing opens the dialog without presets; editing passes the stored settings
    // instead.
    auto settings = editor.dialogs.FaultVectors(std::nullopt);
    if (!settings) return std::nullopt;
    return FaultVectorValues(*settings);
}

Parameters AskMirror(MacroEditor& editor) {
    auto settings = editor.dialogs.MirrorOptions(std::nullopt);
    if (!settings) return std::nullopt;
    return MirrorValues(*settings);
}

Parameters AskTrafo(MacroEditor& editor) {
    auto texts = editor.dialogs.XYTrafo(std::nullopt);
    if (!texts) return std::nullopt;
    return TrafoValues(*texts);
}

// Both vector commands use the same dialog and the same keys; only the title differs. The
// components start at 0.
Parameters AskVector(MacroEditor& editor, std::int32_t id) {
    auto vector = editor.dialogs.EditVector(
        id == 40201 ? "Zu addierender Vektor" : "Zu subtrahierender Vektor", {0, 0});
    if (!vector) return std::nullopt;
    return VectorValues(*vector);
}

// The dialog keeps the name of its last use; the maxima file is proposed from there.
Parameters AskVortexCentres(MacroEditor& editor, const std::string& directoryPath) {
    CommonDialog& dialog = editor.commonDialog;
    if (AskForMaximaFile(editor.program, true)) {
        dialog.InitDir = directoryPath;
        ChooseMaximaFile(editor.program, dialog);
    } else {
        // Without this, the name left from an earlier use would be stored as the maxima file
        // although the user declined one.
        dialog.FileName = "";
    }
    bool autoTrafo = AskForAutoTrafo(editor.program, true);
    // One of the two purposes is enough: with the transformation chosen, an empty file name is
    // stored. With neither, no command is created.
    if (!autoTrafo && dialog.FileName.empty()) return std::nullopt;
    return ParameterValues{{"FileName", dialog.FileName}, {"AutoTrafo", autoTrafo}};
}

Parameters AskViewSwitchValue(MacroEditor& editor, std::int32_t id) {
    auto checked = AskViewSwitch(editor.program, id, std::nullopt);
    if (!checked) return std::nullopt;
    return ParameterValues{{"Checked", *checked}};
}

// An empty answer and a refused scale factor both leave no line selected.
Parameters AskValue(MacroEditor& editor, std::int32_t id) {
    // The proposed 1.0 lies within the range that AcceptScaleFactor allows, so confirming it
    // unchanged succeeds.
    auto answer = AskForValue(editor.program, id, id == 50006 ? "1.0" : "0.0");
    double value = answer ? ReadNumber(*answer) : 0;
    // The missing answer is tested first, so the 0 standing in for it never reaches
    // AcceptScaleFactor and cancelling brings up no message about a small value.
    if (!answer || (id == 50006 && !AcceptScaleFactor(editor.program, value))) {
        editor.program.macro.lines().clearSelection();
        return std::nullopt;
    }
    return ParameterValues{{"Value", value}};
}

Parameters AskCollection(MacroEditor& editor, const std::string& directoryPath) {
    CommonDialog& dialog = editor.commonDialog;
    dialog.FileName = "Statistics";
    dialog.InitDir = directoryPath;
    // Cancelled and refused choices end alike here, whereas EditCollection tells them apart.
    if (ChooseCollectionFile(editor.program, dialog) != FileChoice::Chosen) return std::nullopt;
    return ParameterValues{{"FileName", dialog.FileName}};
}

Parameters AskParameters(MacroEditor& editor, std::int32_t id, const std::string& directoryPath) {
    // Save and export commands are recognised by a non-null pointer before the switch is reached.
    // The empty prefix of 10001 is non-null too, so that command also opens the dialog.
    if (const char* prefix = ProposedPrefix(id)) {
        auto texts = editor.dialogs.PrefixPostfix({prefix, ""});
        if (!texts) return std::nullopt;
        return PrefixPostfixValues(*texts);
    }
    switch (id) {
    case 10002:
        return AskComment(editor);
    case 20002:
        return AskBufferFile(editor, directoryPath);
    case 30001:
        return AskFaultVectors(editor);
    case 30002:
        return AskMirror(editor);
    case 30003:
        return AskTrafo(editor);
    case 40201:
    case 40202:
        return AskVector(editor, id);
    case 40002:
        return AskVortexCentres(editor, directoryPath);
    case 50001:
    case 50002:
    case 50003:
    case 50004:
    case 50005:
        return AskViewSwitchValue(editor, id);
    case 50006:
    case 50104:
    case 50105:
        return AskValue(editor, id);
    case 60001:
        return AskCollection(editor, directoryPath);
    default:
        return ParameterValues{}; // a command without parameters
    }
}

} // namespace

void cmdNewMacroEvent_Click(MacroEditor& editor, const std::string& directoryPath) {
    auto key = editor.dialogs.ChooseMacroEvent();
    if (!key) return;
    Program& program = editor.program;
    auto event = std::make_shared<MacroEvent>();
    // The first character of the key is skipped, so a key such as "x10002" gives the id 10002. The
    // offset is 0 for an empty key because substr throws when the start lies beyond the end.
    event->add(EventIdKey, ReadNumber(std::string_view(*key).substr(key->empty() ? 0 : 1)));
    // Set before the parameters are asked for, so it refers to the new record even when the user
    // then cancels.
    program.CurrentMacroEvent = event;

    auto parameters = AskParameters(editor, EventIdOf(*event), directoryPath);
    if (!parameters) return;
    // The record holds only its id so far, which meets the condition of AddValues that the keys
    // are not there yet.
    AddValues(*event, *parameters);
    program.macro.insertNewEvent(event);
}

} // namespace marovane

/*
 * Edits the parameters of the selected macro command. The click handler fetches the record,
 * EditParameters chooses an Edit function by command id, and that function presets its dialog from
 * the record and returns an Outcome. The Edit functions receive the record as const and the
 * handler alone writes the new values, so an edit that ends without values leaves the stored ones
 * untouched. The Outcome also decides whether the line stays selected, which differs between
 * commands. EditVortexCentres can go further and delete the command.
 */
#include "editor/EditCommand.h"

#include "editor/CommandParameters.h"
#include "editor/CommandQuestions.h"
#include "editor/FileChoices.h"
#include "editor/MacroEditor.h"
#include "editor/MoveCommands.h"
#include "fields/NumberText.h"
#include "fields/Program.h"
#include "fields/TrimBlanks.h"

namespace marovane {

namespace {

// What an edit ends with: the new values, or an end that may clear the selection.
struct Outcome {
    // Present only after a successful edit; the selection is then cleared whatever the flag says.
    std::optional<ParameterValues> values;
    // Matters only when there are no values.
    bool clearSelection = false;
};

// The flag can stay false, because the presence of values already clears the selection.
Outcome Replace(ParameterValues values) {
    return {std::move(values), false};
}
// Ends the edit without new values and drops the selection, for instance after a cancelled prefix
// dialog or a refused scale factor.
Outcome EndClearing() {
    return {std::nullopt, true};
}
// Ends the edit without new values and leaves the selection as it is.
Outcome EndKeeping() {
    return {std::nullopt, false};
}

Outcome EditPrefixPostfix(MacroEditor& editor, const MacroEvent& event) {
    auto texts = editor.dialogs.PrefixPostfix(StoredPrefixPostfix(event));
    if (!texts) return EndClearing();
    return Replace(PrefixPostfixValues(*texts));
}

Outcome EditComment(MacroEditor& editor, const MacroEvent& event) {
    auto answer = editor.program.ui.inputBox({"Sie können die in den Info-Text einzufügende "
                                              "Kommentarzeile ändern.",
                                              CommentTitle, StoredText(event, "Comment")});
    // Emptying the text does not remove the comment: the record keeps its old one.
    if (!answer || TrimBlanks(*answer).empty()) return EndClearing();
    return Replace({{"Comment", *answer}});
}

// The dialog opens at the stored file; its folder is left as the last use set it.
Outcome EditBufferFile(MacroEditor& editor, const MacroEvent& event) {
    CommonDialog& dialog = editor.commonDialog;
    dialog.FileName = StoredText(event, "FileName");
    if (!ChooseFieldFile(editor.program, dialog)) return EndClearing();
    return Replace({{"FileName", dialog.FileName}});
}

Outcome EditFaultVectors(MacroEditor& editor, const MacroEvent& event) {
    auto settings = editor.dialogs.FaultVectors(StoredFaultVectors(event));
    // Cancelling keeps the line selected here, as in the mirror and view-switch edits, while the
    // other cancelled dialogs clear it.
    if (!settings) return EndKeeping();
    return Replace(FaultVectorValues(*settings));
}

Outcome EditMirror(MacroEditor& editor, const MacroEvent& event) {
    auto settings = editor.dialogs.MirrorOptions(StoredMirror(event));
    if (!settings) return EndKeeping();
    return Replace(MirrorValues(*settings));
}

Outcome EditTrafo(MacroEditor& editor, const MacroEvent& event) {
    auto texts = editor.dialogs.XYTrafo(StoredTrafo(event));
    if (!texts) return EndClearing();
    return Replace(TrafoValues(*texts));
}

Outcome EditVector(MacroEditor& editor, const MacroEvent& event, std::int32_t id) {
    auto vector = editor.dialogs.EditVector(
        id == 40201 ? "Zu addierender Vektor" : "Zu subtrahierender Vektor", StoredVector(event));
    if (!vector) return EndClearing();
    return Replace(VectorValues(*vector));
}

// With neither a maxima file nor the transformation left the command has no purpose: it is
// removed from the macro.
Outcome EditVortexCentres(MacroEditor& editor, const MacroEvent& event) {
    CommonDialog& dialog = editor.commonDialog;
    const std::string stored = StoredText(event, "FileName");
    // Yes is the default button when a file name is stored, otherwise No, so confirming the
    // default repeats the earlier choice.
    if (AskForMaximaFile(editor.program, !stored.empty())) {
        PresetFromStoredPath(dialog, stored);
        ChooseMaximaFile(editor.program, dialog);
    } else {
        // The dialog is shared and may still hold a name from another command, which would
        // otherwise be stored as the maxima file.
        dialog.FileName = "";
    }
    bool autoTrafo = AskForAutoTrafo(editor.program, StoredFlag(event, "AutoTrafo"));
    // Either option keeps the command: declining the file but accepting the transformation stores
    // an empty FileName with AutoTrafo true.
    if (autoTrafo || !dialog.FileName.empty())
        return Replace({{"FileName", dialog.FileName}, {"AutoTrafo", autoTrafo}});
    editor.program.ui.messageBox(
        {"Da nun keine Option mehr gewählt ist, wird der Makrobefehl gelöscht.", VortexCentresTitle,
         ui::Icon::Information, ui::Buttons::Ok});
    cmdDeleteMacroEvent_Click(editor.program);
    // Returns no values, so the handler does not write to the record just deleted, and leaves the
    // selection as the deletion left it.
    return EndKeeping();
}

Outcome EditViewSwitch(MacroEditor& editor, const MacroEvent& event, std::int32_t id) {
    // A record without the key presets No, since StoredFlag then gives false.
    auto checked = AskViewSwitch(editor.program, id, StoredFlag(event, "Checked"));
    if (!checked) return EndKeeping();
    return Replace({{"Checked", *checked}});
}

Outcome EditValue(MacroEditor& editor, const MacroEvent& event, std::int32_t id) {
    // The stored number is turned back into text for the input box; a missing value is proposed as
    // 0.
    auto answer = AskForValue(editor.program, id, TrimmedNumberText(StoredNumber(event, "Value")));
    if (!answer) return EndClearing();
    double value = ReadNumber(*answer);
    // Only the scale factor has a range to keep; the palette limits 50104 and 50105 are taken as
    // read. A refused factor leaves the old one in the record.
    if (id == 50006 && !AcceptScaleFactor(editor.program, value)) return EndClearing();
    return Replace({{"Value", value}});
}

Outcome EditCollection(MacroEditor& editor, const MacroEvent& event) {
    CommonDialog& dialog = editor.commonDialog;
    PresetFromStoredPath(dialog, StoredText(event, "FileName"));
    const FileChoice choice = ChooseCollectionFile(editor.program, dialog);
    // Cancelling clears the selection, while a refused file leaves the line selected.
    if (choice == FileChoice::Cancelled) return EndClearing();
    if (choice == FileChoice::Refused) return EndKeeping();
    return Replace({{"FileName", dialog.FileName}});
}

Outcome WithoutParameters(MacroEditor& editor) {
    editor.program.ui.messageBox(
        {"Dieser Makro-Befehl hat keine Parameter, die bearbeitet werden könnten!",
         "Marovane  -  Parameter bearbeiten", ui::Icon::Information, ui::Buttons::Ok});
    return EndClearing();
}

// Follows the same choice by id as AskParameters does when a command is created. An id with
// parameters needs its case in both places, otherwise it ends here with the message that there is
// nothing to edit.
Outcome EditParameters(MacroEditor& editor, const MacroEvent& event) {
    const std::int32_t id = EventIdOf(event);
    if (ProposedPrefix(id)) return EditPrefixPostfix(editor, event); // a save or export
    switch (id) {
    case 10002:
        return EditComment(editor, event);
    case 20002:
        return EditBufferFile(editor, event);
    case 30001:
        return EditFaultVectors(editor, event);
    case 30002:
        return EditMirror(editor, event);
    case 30003:
        return EditTrafo(editor, event);
    case 40201:
    case 40202:
        return EditVector(editor, event, id);
    case 40002:
        return EditVortexCentres(editor, event);
    case 50001:
    case 50002:
    case 50003:
    case 50004:
    case 50005:
        return EditViewSwitch(editor, event, id);
    case 50006:
    case 50104:
    case 50105:
        return EditValue(editor, event, id);
    case 60001:
        return EditCollection(editor, event);
    default:
        return WithoutParameters(editor);
    }
}

} // namespace

void cmdEditMacroEvent_Click(MacroEditor& editor) {
    Program& program = editor.program;
    const int selected = program.macro.lines().selectedLine();
    // A negative line number means that nothing is selected.
    if (selected < 0) return;
    // Lines count from 0 but the macro's events from 1, so the first line, 0, belongs to event 1.
    MacroEventPtr event = program.macro.at(selected + 1);
    program.CurrentMacroEvent = event;

    Outcome outcome = EditParameters(editor, *event);
    // The record is edited in place: it keeps its position and its line, whose text depends
    // on the command id alone.
    if (outcome.values) ReplaceValues(*event, *outcome.values);
    // A successful edit always ends without a selection; one without values clears it only when
    // the Outcome asks for that.
    if (outcome.values || outcome.clearSelection) program.macro.lines().clearSelection();
}

} // namespace marovane

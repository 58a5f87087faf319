#include "editor/CreateCommand.h"

#include "editor/CommandParameters.h"
#include "editor/CommandQuestions.h"
#include "editor/FileChoices.h"
#include "editor/MacroEditor.h"
#include "fields/NumberText.h"
#include "fields/Program.h"
#include "macro/TrimBlanks.h"

#include <memory>

namespace marovane {

namespace {

using Parameters = std::optional<ParameterValues>;

// The prefix that each save and export command proposes; nullptr for none of them.
const char* PrefixPreset(std::int32_t id) {
    switch (id) {
    case 10001:
        return "";
    case 10101:
    case 10301:
        return "VF of ";
    case 10102:
    case 10201:
    case 10302:
        return "SW of ";
    case 10103:
    case 10202:
        return "VOR of ";
    case 10104:
        return "VP of ";
    default:
        return nullptr;
    }
}

Parameters AskComment(MacroEditor& editor) {
    auto answer = editor.program.ui.inputBox(
        {"Sie können nun eine Kommentarzeile eingeben, die dann dem Info-Text hinzugefügt wird.",
         CommentTitle, ""});
    if (!answer || TrimBlanks(*answer).empty()) return std::nullopt;
    return ParameterValues{{"Comment", *answer}};
}

Parameters AskBufferFile(MacroEditor& editor, const std::string& directoryPath) {
    CommonDialog& dialog = editor.commonDialog;
    dialog.FileName = "";
    PresetFieldFileDialog(dialog);
    dialog.InitDir = directoryPath;
    if (!dialog.ShowOpen(editor.program.ui)) return std::nullopt;
    if (!AcceptFieldFile(editor.program, dialog.FileName)) return std::nullopt;
    return ParameterValues{{"FileName", dialog.FileName}};
}

Parameters AskFaultVectors(MacroEditor& editor) {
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
        PresetMaximaFileDialog(dialog);
        dialog.InitDir = directoryPath;
        if (!dialog.ShowSave(editor.program.ui)) dialog.FileName = "";
    } else {
        dialog.FileName = "";
    }
    bool autoTrafo = AskForAutoTrafo(editor.program, true);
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
    auto answer = AskForValue(editor.program, id, id == 50006 ? "1.0" : "0.0");
    double value = answer ? ReadNumber(*answer) : 0;
    if (!answer || (id == 50006 && !AcceptScaleFactor(editor.program, value))) {
        editor.program.macro.lines().clearSelection();
        return std::nullopt;
    }
    return ParameterValues{{"Value", value}};
}

Parameters AskCollection(MacroEditor& editor, const std::string& directoryPath) {
    CommonDialog& dialog = editor.commonDialog;
    dialog.FileName = "Statistics";
    PresetCollectionFileDialog(dialog);
    dialog.InitDir = directoryPath;
    if (!dialog.ShowSave(editor.program.ui)) return std::nullopt;
    const std::string path = dialog.FileName;
    if (!AcceptCollectionExtension(editor.program, path)) return std::nullopt;
    if (!AcceptExistingCollection(editor.program, path)) return std::nullopt;
    return ParameterValues{{"FileName", path}};
}

Parameters AskParameters(MacroEditor& editor, std::int32_t id, const std::string& directoryPath) {
    if (const char* prefix = PrefixPreset(id)) {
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
    event->add(EventIdKey, ReadNumber(std::string_view(*key).substr(key->empty() ? 0 : 1)));
    program.CurrentMacroEvent = event;

    auto parameters = AskParameters(editor, EventIdOf(*event), directoryPath);
    if (!parameters) return;
    AddValues(*event, *parameters);
    program.macro.insertNewEvent(event);
}

} // namespace marovane

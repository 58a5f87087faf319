/*
 * Runs the file dialogs for field, maxima and collection files and checks the path that comes
 * back. A choice presets the dialog and shows it; for field and collection files it then passes
 * the path to the Accept functions, which put refusals and questions to the user through Ask. The
 * caller gets a plain result and finds the path itself in the dialog's FileName.
 */
#include "editor/FileChoices.h"

#include "fields/Additional.h"
#include "fields/Program.h"
#include "fields/system/FileAttributes.h"
#include "fields/system/Paths.h"

namespace marovane {

namespace {

constexpr const char* ReadOnlyTitle = "Marovane - Vektorfelder aus Kollektion entfernen";

// A path of four characters or fewer is taken whole, because the subtraction would otherwise wrap
// below zero. "run.Col" gives ".COL"; "dat" gives "DAT", which matches no extension.
std::string LastFourUpper(const std::string& path) {
    return UpperAscii(path.size() > 4 ? std::string_view(path).substr(path.size() - 4)
                                      : std::string_view(path));
}

ui::Answer Ask(Program& program, std::string text, const char* title, ui::Icon icon,
               ui::Buttons buttons, int defaultButton = 1) {
    return program.ui.messageBox({std::move(text), title, icon, buttons, defaultButton});
}

bool ConfirmAppending(Program& program) {
    return Ask(program,
               "Es existiert bereits eine Datei unter diesem Namen. Diese Datei wird NICHT "
               "überschrieben! Stattdessen wird jedes ausgewählte Vektorfeld dieser Datei "
               "HINZUGEFÜGT!",
               "Datei existiert bereits", ui::Icon::Information,
               ui::Buttons::OkCancel) == ui::Answer::Ok;
}

// Button 2, No, is the default, so pressing Enter leaves the write protection in place.
bool ConfirmClearingReadOnly(Program& program) {
    return Ask(program,
               "ACHTUNG: Bei der von Ihnen ausgewählten Kollektion ist das "
               "Schreibschutz-Attribut gesetzt!\n\nSoll das Schreibschutz-Attribut entfernt "
               "werden?",
               ReadOnlyTitle, ui::Icon::Question, ui::Buttons::YesNo, 2) == ui::Answer::Yes;
}

void ReportAttributeFailure(Program& program, const std::string& text) {
    Ask(program, text, ReadOnlyTitle, ui::Icon::Exclamation, ui::Buttons::Ok);
}

// FilterIndex counts from 1, so 2 preselects the second entry, the vector field patterns. The file
// must exist here, whereas the two save dialogs may name a new one.
void PresetFieldFileDialog(CommonDialog& dialog) {
    dialog.Filter = FieldFileFilter;
    dialog.FilterIndex = 2;
    dialog.Flags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
}

void PresetMaximaFileDialog(CommonDialog& dialog) {
    dialog.Filter = MaximaFileFilter;
    dialog.FilterIndex = 1;
    dialog.Flags = cdlOFNHideReadOnly;
}

// No overwrite prompt is requested: AcceptExistingCollection asks its own question, because an
// existing collection is added to.
void PresetCollectionFileDialog(CommonDialog& dialog) {
    dialog.Filter = CollectionCommandFilter;
    dialog.FilterIndex = 1;
    dialog.Flags = cdlOFNHideReadOnly;
}

} // namespace

bool ChooseFieldFile(Program& program, CommonDialog& dialog) {
    PresetFieldFileDialog(dialog);
    if (!dialog.ShowOpen(program.ui)) return false;
    return AcceptFieldFile(program, dialog.FileName);
}

void ChooseMaximaFile(Program& program, CommonDialog& dialog) {
    PresetMaximaFileDialog(dialog);
    if (!dialog.ShowSave(program.ui)) dialog.FileName = "";
}

FileChoice ChooseCollectionFile(Program& program, CommonDialog& dialog) {
    PresetCollectionFileDialog(dialog);
    if (!dialog.ShowSave(program.ui)) return FileChoice::Cancelled;
    const std::string path = dialog.FileName;
    // The extension is checked first, so a file refused for its name raises no question about
    // appending and keeps its attributes.
    if (!AcceptCollectionExtension(program, path)) return FileChoice::Refused;
    if (!AcceptExistingCollection(program, path)) return FileChoice::Refused;
    return FileChoice::Chosen;
}

// The folder is cut off before the extension, so a point in a folder name cannot be taken for one:
// "a.b/run.col" gives the name "run".
SplitPath SplitStoredPath(const std::string& path) {
    return {FolderOf(path), StripExtension(FileNameOf(path))};
}

void PresetFromStoredPath(CommonDialog& dialog, const std::string& storedPath) {
    SplitPath split = SplitStoredPath(storedPath);
    dialog.InitDir = split.folder;
    dialog.FileName = split.name;
}

bool AcceptFieldFile(Program& program, const std::string& path) {
    std::string end = LastFourUpper(path);
    if (end == ".DAT" || end == ".KRD" || end == ".VEC") return true;
    Ask(program,
        "Dieses Dateiformat ist ungültig! Sie können nur Dateien mit Endung .dat oder .vec "
        "öffnen.",
        "Ungültiges Dateiformat", ui::Icon::Exclamation, ui::Buttons::Ok);
    return false;
}

bool AcceptCollectionExtension(Program& program, const std::string& path) {
    if (LastFourUpper(path) == ".COL") return true;
    Ask(program, "Diese Dateiendung ist ungültig! Sie können nur Dateien mit Endung .col wählen.",
        "Ungültige Dateiendung", ui::Icon::Exclamation, ui::Buttons::Ok);
    return false;
}

bool AcceptExistingCollection(Program& program, const std::string& path) {
    // A new file has no contents or attribute to ask about.
    if (!FileExists(path)) return true;
    if (!ConfirmAppending(program)) return false;
    std::optional<bool> readOnly = IsReadOnly(path);
    // An empty optional means that the attribute could not be read, which is different from a
    // readable "not set".
    if (!readOnly) {
        ReportAttributeFailure(program, "Die Dateiattribute von '" + path +
                                            "' konnten nicht gelesen werden!");
        return false;
    }
    if (!*readOnly) return true;
    if (!ConfirmClearingReadOnly(program)) return false;
    // The attribute is removed here already, and nothing in this function sets it again.
    if (ClearReadOnly(path)) return true;
    ReportAttributeFailure(program, "Das Schreibschutz-Attribut von '" + path +
                                        "' konnte nicht entfernt werden!");
    return false;
}

} // namespace marovane

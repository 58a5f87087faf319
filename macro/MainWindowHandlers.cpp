/*
 * Supports the main window's help, about, close and drive actions with functions that keep no
 * state of their own. Each gets the Ui or the paths it works on, and either shows something at
 * once or returns a result for the caller to act on.
 */
#include "macro/MainWindowHandlers.h"

#include "ui/FileSystemLists.h"

// The help file kept with the command line "::IDESTART"; a build may set its own.
#ifndef MAROVANE_HELP_FILE
#define MAROVANE_HELP_FILE "Kalmorind.hlp"
#endif

namespace marovane {

namespace {
constexpr int HelpContentsContext = 2;
}

std::string BuiltHelpFile() {
    return MAROVANE_HELP_FILE;
}

std::string HelpFileAtStart(const std::string& commandLine, const std::string& programFolder) {
    if (commandLine == IdeStartCommandLine) return BuiltHelpFile();
    std::string folder = programFolder;
    // The empty test must come first, since back() is undefined on an empty string. "C:/App" and
    // "C:/App/" both lead to "C:/App/Kalmorind.hlp"; an empty folder gives "/Kalmorind.hlp".
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder + HelpFileName;
}

void ShowHelpContents(ui::Ui& ui, const std::string& helpFile) {
    ui.showHelp(helpFile, ui::HelpCommand::Context, HelpContentsContext);
}

void ShowHelpIndex(ui::Ui& ui, const std::string& helpFile) {
    ui.showHelp(helpFile, ui::HelpCommand::Index, 0);
}

void ShowAbout(ui::Ui& ui) {
    ui.messageBox({"Marovane V1.0", "Über das Programm", ui::Icon::Information, ui::Buttons::Ok});
}

bool ConfirmEndDuringStatistics(ui::Ui& ui) {
    ui::MessageBoxRequest box{"Wollen Sie den aktuellen Vorgang wirklich abbrechen und beenden?",
                              "Marovane - Beenden", ui::Icon::Question, ui::Buttons::YesNo, 2};
    // Any answer other than Yes lets the computation go on.
    return ui.messageBox(box) == ui::Answer::Yes;
}

std::optional<std::string> FolderAfterDriveChange(ui::Ui& ui, const std::string& drive,
                                                  const std::string& lastFolderOnDrive) {
    // The drive is tested before the remembered folder, so an unreadable drive gives the message
    // whatever folder was last shown on it.
    if (!ui::FolderReadable(drive)) {
        ui.messageBox({"Laufwerk nicht bereit!", "Fehler", ui::Icon::Exclamation, ui::Buttons::Ok});
        return std::nullopt;
    }
    // The folder last shown there may have gone meanwhile.
    if (!lastFolderOnDrive.empty() && ui::FolderReadable(lastFolderOnDrive))
        return lastFolderOnDrive;
    return drive;
}

} // namespace marovane

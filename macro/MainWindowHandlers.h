#pragma once
// What the main window's start, help, about, close and drive handlers do beyond the toolkit.
#include "ui/Ui.h"

#include <optional>
#include <string>

namespace marovane {

// With exactly this command line the help file stays at the path the program was built with.
inline constexpr const char* IdeStartCommandLine = "::IDESTART";
inline constexpr const char* HelpFileName = "Kalmorind.hlp";

// The help file path that the build set (MAROVANE_HELP_FILE).
std::string BuiltHelpFile();
// The help file after start: `programFolder`/Kalmorind.hlp, unless the command line is exactly
// "::IDESTART" (case-sensitive).
std::string HelpFileAtStart(const std::string& commandLine, const std::string& programFolder);

// "&Inhalt": the topic with context number 2.
void ShowHelpContents(ui::Ui& ui, const std::string& helpFile);
// "Inde&x": the keyword index (a keyword search with an empty keyword).
void ShowHelpIndex(ui::Ui& ui, const std::string& helpFile);
// "&Über das Programm".
void ShowAbout(ui::Ui& ui);

// The question when the main window is closed during a statistics computation; true for Yes.
bool ConfirmEndDuringStatistics(ui::Ui& ui);

// The folder the folder list moves to when the user chose `drive`: the folder last shown on that
// drive, or the drive itself. Nothing, after "Laufwerk nicht bereit!", when the drive cannot be
// read; the lists then stay where they were.
std::optional<std::string> FolderAfterDriveChange(ui::Ui& ui, const std::string& drive,
                                                  const std::string& lastFolderOnDrive);

} // namespace marovane

#pragma once
// The computation commands of the "&Statistik" menu: two information boxes and two file dialogs
// (the collection to read, the result to write), the viscosity for the dissipation rate, then
// the computation.
#include <functional>
#include <string>

namespace marovane {

struct Program;

enum class StatisticsCommand { Average, StdDeviation, AvgUsAndVs, AvgUsTimesVs, Tu, Dissipation };

inline constexpr const char* CollectionFileFilter = "Statistik-Kollektion (*.col)|*.col";
inline constexpr const char* ResultFileFilter = "Kalmorind-Datei (*.krd)|*.krd";

// The open dialog for a collection in `directoryPath` (the file must exist): the chosen path
// with ".col" forced, or empty when the user cancelled.
std::string AskForCollection(Program& program, const std::string& directoryPath);

// Runs one command; `directoryPath` is the main window's folder. Cancel in a dialog or an empty
// viscosity ends it quietly. Once the computation has run, whatever it reported,
// `refreshFileList` shows its result in the main window.
void RunStatisticsCommand(Program& program, StatisticsCommand command,
                          const std::string& directoryPath,
                          const std::function<void()>& refreshFileList);

} // namespace marovane

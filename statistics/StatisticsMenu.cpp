/*
 * Leads the user through a statistics command in a chain of dialogs and then starts the matching
 * computation. The collection is asked for first, because the proposed folder and name of the
 * result derive from it; the dissipation rate asks for a viscosity in between. Cancelling a file
 * dialog or the viscosity prompt ends the command before anything is computed. Both file dialogs
 * share one CommonDialog object in Program, so each sets up all the properties it depends on.
 */
#include "statistics/StatisticsMenu.h"

#include "fields/NumberText.h"
#include "fields/Program.h"
#include "fields/system/Paths.h"
#include "statistics/Dissipation.h"
#include "statistics/Fluctuations.h"
#include "statistics/StatisticsFrame.h"

#include <optional>

namespace marovane {

namespace {

// The wording of one command's dialogs. `title` heads its information boxes, and `firstBoxEnd`
// completes the sentence begun by FirstBoxStart.
struct CommandTexts {
    const char* title;
    const char* firstBoxEnd;
    const char* secondBox; // the dissipation rate shows the viscosity instead
    const char* suffix;    // of the proposed result name
};

constexpr const char* FirstBoxStart = "Wählen sie zunächst die Statistik-Kollektion (Datei mit "
                                      "Endung '.col') aus, die für die Berechnung ";
// Kept apart from the table because the viscosity prompt and its confirmation use the same title.
constexpr const char* DissipationTitle = "Marovane - Energiedissipationsrate berechnen";

// The enum value is the row index, so the rows must stay in the order of the StatisticsCommand
// values and a new command needs its row at the matching place.
const CommandTexts& TextsOf(StatisticsCommand command) {
    static const CommandTexts texts[] = {
        {"Marovane - Mittelwert berechnen", "des Mittelwertes benutzt werden soll...",
         "Wählen Sie nun den Dateinamen, unter dem das erzeugte Vektorfeld (mit den Mittelwerten) "
         "gespeichert werden soll...",
         "AVG.krd"},
        {"Marovane - Standardabweichung berechnen", "der Standardabweichung benutzt werden soll...",
         "Wählen Sie nun den Dateinamen, unter dem das erzeugte Vektorfeld (mit den "
         "Standardabweichungen) gespeichert werden soll...",
         "RMS.krd"},
        {"Marovane - <u' ²> und <v' ²> berechnen", "von <u' ²> und <v' ²> benutzt werden soll...",
         "Wählen Sie nun den Dateinamen, unter dem das erzeugte Vektorfeld (mit <u' ²> und "
         "<v' ²>) gespeichert werden soll...",
         "UsAndVs.krd"},
        {"Marovane - <u' v'> berechnen", "von <u' v'> benutzt werden soll...",
         "Wählen Sie nun den Dateinamen, unter dem das erzeugte Vektorfeld (mit <u' v'>) "
         "gespeichert werden soll...",
         "UsTimesVs.krd"},
        {"Marovane - Turbulenzgrad und -produktion berechnen",
         "von Turbulenzgrad und -produktion benutzt werden soll...",
         "Wählen Sie nun den Dateinamen, unter dem das erzeugte Vektorfeld (mit Turbulenzgrad und "
         "-produktion) gespeichert werden soll...",
         "TU.krd"},
        {DissipationTitle,
         "der Energiedissipationsrate (für isotrope Turbulenz) benutzt werden soll...", "",
         "DISS.krd"},
    };
    return texts[static_cast<int>(command)];
}

void InformationBox(Program& program, const std::string& text, const std::string& title) {
    program.ui.messageBox({text, title, ui::Icon::Information, ui::Buttons::Ok, 1});
}

// The folder part of a path with its separator, empty for a bare name.
std::string FolderWithSeparator(const std::string& path) {
    // Cutting one past the separator keeps it: with '/' as separator, "a/b/run.col" gives "a/b/".
    auto cut = path.rfind(PathSeparator);
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// The save dialog, proposing the collection's name plus `suffix` in the collection's folder:
// the chosen path with ".krd" forced, or nothing.
std::optional<std::string> AskForResult(Program& program, const std::string& collectionPath,
                                        const char* suffix) {
    std::string name = FileNameOf(collectionPath);
    CommonDialog& dialog = program.commonDialog;
    dialog.Filter = ResultFileFilter;
    dialog.FilterIndex = 1;
    dialog.InitDir = FolderWithSeparator(collectionPath);
    // Relies on the name ending in a four-character extension, which AskForCollection forces on
    // the path. "run.col" with the suffix "AVG.krd" proposes "runAVG.krd".
    dialog.FileName = name.substr(0, name.size() - 4) + suffix; // without ".col"
    // The overwrite prompt lets the user back out when the chosen name already exists.
    dialog.Flags = cdlOFNHideReadOnly | cdlOFNOverwritePrompt;
    if (!dialog.ShowSave(program.ui)) return std::nullopt;
    return ForceExtension(dialog.FileName, ".krd");
}

// The kinematic viscosity; nothing when the user gave none or one that is not above 0.
std::optional<double> AskForViscosity(Program& program) {
    auto answer = program.ui.inputBox(
        {"Bitte geben Sie die kinematische Viskosität [m/s²] an:", DissipationTitle, "15E-6"});
    // Cancelling and an empty answer end the command silently, whereas a number that is not above
    // 0 is shown back to the user with an explanation.
    if (!answer || answer->empty()) return std::nullopt;
    double viscosity = ReadNumber(*answer);
    if (viscosity <= 0) {
        program.ui.messageBox({"Ihre Eingabe lautete:  " + TrimmedNumberText(viscosity) +
                                   " m/s²\n\nSie müssen eine Zahl > 0 eingeben!",
                               "Marovane - Fehlerhafte Eingabe", ui::Icon::Exclamation,
                               ui::Buttons::Ok, 1});
        return std::nullopt;
    }
    // Takes the place of the second information box of the other commands, so the user sees the
    // number as it was read before choosing the result file.
    InformationBox(
        program,
        "Die verwendete kinenamtische Viskosität beträgt:  " + TrimmedNumberText(viscosity) +
            " m/s²\n\nWählen Sie nun den Dateinamen, unter dem das erzeugte Vektorfeld "
            "(mit der Energiedissipationsrate als x-Komponente) gespeichert werden "
            "soll...",
        DissipationTitle);
    return viscosity;
}

// Only the dissipation rate uses `viscosity`. The computations return nothing and report their
// failures in message boxes, so the caller cannot tell whether a result was saved.
void Compute(Program& program, StatisticsCommand command, const std::string& collectionPath,
             double viscosity, const std::string& resultPath) {
    switch (command) {
    case StatisticsCommand::Average:
        CalcAverage(program, collectionPath, resultPath);
        break;
    case StatisticsCommand::StdDeviation:
        CalcStdDeviation(program, collectionPath, resultPath);
        break;
    case StatisticsCommand::AvgUsAndVs:
        CalcAvgUsAndVs(program, collectionPath, resultPath);
        break;
    case StatisticsCommand::AvgUsTimesVs:
        CalcAvgUsTimesVs(program, collectionPath, resultPath);
        break;
    case StatisticsCommand::Tu:
        CalcTu(program, collectionPath, resultPath);
        break;
    case StatisticsCommand::Dissipation:
        CalcDissipation(program, collectionPath, viscosity, resultPath);
        break;
    }
}

} // namespace

// Returns an empty path when the user cancels, which RunStatisticsCommand takes as the signal to
// stop.
std::string AskForCollection(Program& program, const std::string& directoryPath) {
    CommonDialog& dialog = program.commonDialog;
    dialog.Filter = CollectionFileFilter;
    dialog.FilterIndex = 1;
    dialog.InitDir = directoryPath;
    // Clears the name an earlier dialog may have left in the shared object, such as a proposed
    // result file.
    dialog.FileName = "";
    dialog.Flags = cdlOFNHideReadOnly | cdlOFNFileMustExist;
    if (!dialog.ShowOpen(program.ui)) return {};
    // Forcing the extension here is what allows AskForResult to cut off the last four characters
    // without looking at them.
    return ForceExtension(dialog.FileName, ".col");
}

void RunStatisticsCommand(Program& program, StatisticsCommand command,
                          const std::string& directoryPath,
                          const std::function<void()>& refreshFileList) {
    const CommandTexts& texts = TextsOf(command);
    InformationBox(program, std::string(FirstBoxStart) + texts.firstBoxEnd, texts.title);
    std::string collectionPath = AskForCollection(program, directoryPath);
    if (collectionPath.empty()) return;
    // Stays 0 for the commands that do not read it; the dissipation rate replaces it with a value
    // above 0 or returns.
    double viscosity = 0;
    if (command == StatisticsCommand::Dissipation) {
        auto given = AskForViscosity(program);
        if (!given) return;
        viscosity = *given;
    } else {
        InformationBox(program, texts.secondBox, texts.title);
    }
    auto resultPath = AskForResult(program, collectionPath, texts.suffix);
    if (!resultPath) return;
    Compute(program, command, collectionPath, viscosity, *resultPath);
    // Runs after failed computations too, since Compute gives no outcome. The callback may be
    // empty, and calling it unchecked would then throw.
    if (refreshFileList) refreshFileList();
}

} // namespace marovane

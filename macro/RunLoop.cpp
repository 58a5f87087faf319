/*
 * Runs the macro in two nested loops: over the selected files, and for each loaded file over the
 * commands. Three flags in RunState steer it: StopRun ends the whole run, AbortFile ends the
 * current file only, and RunHadProblems stays set for the caption and the closing message.
 * Exceptions from loading or from a command are logged and turned into flags, so the next file
 * still gets its turn. The log gathers the messages and is shown and emptied at the end.
 */
#include "macro/RunLoop.h"

#include "fields/Additional.h"
#include "fields/LogFile.h"
#include "fields/NumberText.h"
#include "fields/Program.h"
#include "fields/Reports.h"
#include "fields/TrimBlanks.h"
#include "fields/files/FieldLoader.h"
#include "macro/Dispatch.h"
#include "macro/EventText.h"

#include <new>
#include <string>

namespace marovane {

namespace {

constexpr const char* ProblemCaption = "Fortschritt  (Fehler aufgetreten)";

std::string Whole(int value) {
    return TrimmedNumberText(value);
}

// A failure that escaped a loader or an operation: the current field can no longer be trusted,
// so the file is given up.
void ReportEscapedFailure(Program& program, const RunError& error) {
    WriteLog(program, std::string(ErrorMarker) +
                          "    Bei der Bearbeitung ist folgender unerwartete Fehler "
                          "aufgetreten:\r\n" +
                          ErrorDetail(error) + AbortLine);
    program.run.AbortFile = true;
    program.run.RunHadProblems = true;
}

// Turns whatever `step` throws into a log entry and flags: a RunError as it is, exhausted memory
// as ErrOutOfMemory, anything else as error 51. Without it an exception would leave RunMacro
// early, with the progress window open and the main window hidden.
template <class Step> void Guarded(Program& program, Step step) {
    try {
        step();
    } catch (const RunError& error) {
        ReportEscapedFailure(program, error);
    } catch (const std::bad_alloc&) {
        ReportEscapedFailure(program, RunError(ErrOutOfMemory));
    } catch (...) {
        ReportEscapedFailure(program, RunError(51, "Interner Fehler"));
    }
}

void RunCommands(Program& program, const std::string& name) {
    RunState& run = program.run;
    ui::ProgressWindow& progress = program.ui.progressWindow();
    // Read once, so the macro must keep its length during the run, even while events are pumped.
    int count = program.macro.count();
    for (int j = 1; j <= count; ++j) {
        // Tested before each command, the first included, so a file that failed to load gets no
        // command at all.
        if (run.AbortFile) {
            run.RunHadProblems = true;
            break;
        }
        // The caption is compared first so that it is set once and not again for each further
        // command.
        if (run.RunHadProblems && progress.frameCaption() != ProblemCaption)
            progress.setFrameCaption(ProblemCaption);
        program.CurrentMacroEvent = program.macro.at(j);
        progress.setEventLabel(EventText(EventIdOf(*program.CurrentMacroEvent), true));
        program.ui.pumpEvents();
        // Events handled just above may have set StopRun through AskStopRun; testing here keeps
        // the next command from starting.
        if (run.StopRun) break;
        Guarded(program, [&] { PerformMacroEvent(program, name); });
    }
}

void RunFile(Program& program, int i) {
    RunState& run = program.run;
    ui::ProgressWindow& progress = program.ui.progressWindow();
    const std::string name = run.SelectedFileNames(i);
    progress.setFileLabel("Aktuelle Datei (" + Whole(i) + " von " + Whole(run.SelectedFileCount) +
                          "):  " + TrimBlanks(name));
    progress.setEventLabel("Laden der Orginaldatei");
    WriteLog(program, CenterText(TrimBlanks(name)) + CrLf);
    program.ui.pumpEvents();
    // Must be cleared before loading, or the failure of one file would skip the commands of the
    // next. RunHadProblems is not cleared here because it speaks for the whole run.
    run.AbortFile = false;
    Guarded(program, [&] { LoadVectorField(program, run.WorkFolder + name); });
    RunCommands(program, name);
    // RunCommands looks at AbortFile only before a command, so a failure in the last one would
    // otherwise be missed.
    if (run.AbortFile) run.RunHadProblems = true;
}

void ShowFilesDone(Program& program, int done) {
    ui::ProgressWindow& progress = program.ui.progressWindow();
    progress.setValue(done);
    if (progress.isMinimised()) {
        // The cast avoids integer division, which would give 0 until the last file. For 1 of 3
        // files the result is 33.33 and the title shows 33%. The count is not 0 here, as the
        // calling loop runs only for at least one file.
        double percent = static_cast<double>(done) / program.run.SelectedFileCount * 100;
        progress.setTitle("Marovane (" + Whole(RoundToInt32(percent)) + "%)");
    } else {
        progress.setTitle("Marovane  -  Makro wird bearbeitet");
    }
}

const char* FinalMessage(const RunState& run) {
    if (run.RunHadProblems)
        return run.StopRun ? "Makro-Ausführung frühzeitig ABGEBROCHEN nach FEHLER"
                           : "Makro-Ausführung FEHLERHAFT beendet";
    return run.StopRun ? "Makro-Ausführung frühzeitig ABGEBROCHEN"
                       : "Makro-Ausführung erfolgreich beendet";
}

// A single-precision value as text: seven significant digits, as the timer measures.
std::string SingleText(float value) {
    // Widening a float exposes digits it never had: 0.1 becomes 0.10000000149. Cutting to seven
    // digits first brings back "0.1".
    return TrimmedNumberText(ReadNumber(GeneralNumberText(static_cast<double>(value), 7)));
}

// Nothing when the clock went back (past midnight) or did not move.
void LogDuration(Program& program, float start) {
    float elapsed = static_cast<float>(program.ui.secondsSinceMidnight()) - start;
    if (!(elapsed > 0)) return;
    // Taking off half a second makes the rounding go down to whole seconds. At 59.7 s, 59.2 rounds
    // to 59 and gives 0 minutes; rounding 59.7 itself would give 60, hence 1 minute and -0.3 s.
    std::int32_t minutes = RoundToInt32(static_cast<double>(elapsed - 0.5f)) / 60;
    float seconds = elapsed - 60.0f * static_cast<float>(minutes);
    std::string text = "Dauer: ";
    if (minutes > 0) text += Whole(minutes) + " min ";
    WriteLog(program, CrLf + text + SingleText(seconds) + " s" + CrLf);
}

} // namespace

bool AskStopRun(Program& program) {
    ui::Answer answer = program.ui.messageBox(
        {"Damit wird die Makro-Ausführung beendet. Soll die Ausführung wirklich beendet werden?",
         "Marovane  -  Makro-Ausführung abbrechen", ui::Icon::Question, ui::Buttons::YesNo, 1});
    if (answer != ui::Answer::Yes) return false;
    // Only a request: the run ends when the loops next test the flag, not inside this call.
    program.run.StopRun = true;
    return true;
}

void RunMacro(Program& program) {
    RunState& run = program.run;
    ui::ProgressWindow& progress = program.ui.progressWindow();
    program.ui.setMainWindowVisible(false);
    progress.show(run.SelectedFileCount, [&program] { return AskStopRun(program); });
    // The log view collects from here on; lines logged since the last run stay at its top.
    float start = static_cast<float>(program.ui.secondsSinceMidnight());
    run.StopRun = false;
    run.RunHadProblems = false;
    for (int i = 1; i <= run.SelectedFileCount; ++i) {
        RunFile(program, i);
        // Leaves before ShowFilesDone, so a file that was cut short is not counted as done.
        if (run.StopRun) break;
        ShowFilesDone(program, i);
    }
    progress.close();
    WriteLog(program, CenterText(FinalMessage(run)) + CrLf);
    LogDuration(program, start);
    program.ui.showLogWindow(program.log);
    program.log.clear(); // closing the log window discards its content
    program.ui.setMainWindowVisible(true);
}

} // namespace marovane

/*
 * Runs a statistic from opening the collection to saving the result, with the window's start
 * buttons hidden meanwhile. Pass 1 sums each entry from the buffer field into the current field;
 * an optional middle step and second pass then rework those sums in place. The final step turns
 * counts into statuses, after which non-finite results are dropped, the header is filled and the
 * field is saved. VecStatus therefore changes meaning on the way, from count to status, and the
 * steps depend on that order. The shared steps at the end serve several computations.
 */
#include "statistics/StatisticsFrame.h"

#include "fields/NumberText.h"
#include "fields/Program.h"
#include "fields/files/KrdFile.h"
#include "statistics/EntrySums.h"

#include <cmath>
#include <ctime>
#include <iomanip>
#include <locale>
#include <new>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace marovane {

namespace {

// How reading ended without an exception. Abandoned means the user closed the program, so it gets
// no message box; read failures travel as RunError instead.
enum class Outcome { Computed, NotCollection, Abandoned };

std::string ErrorText(const RunError& error) {
    return error.description() + "   (Fehler-Nr. " + TrimmedNumberText(error.number()) + ")";
}

void ShowError(Program& program, const std::string& text) {
    ui::MessageBoxRequest box;
    box.text = text;
    box.title = "Marovane - Fehler";
    box.icon = ui::Icon::Exclamation;
    box.buttons = ui::Buttons::Ok;
    program.ui.messageBox(box);
}

// Undoes the busy state and hidden buttons set at the start of RunStatistics, so each return there
// has to come after this call.
void RestoreMainWindow(Program& program) {
    ui::StatisticsProgress& progress = program.ui.statisticsProgress();
    progress.hideBar();
    progress.setStartButtonsVisible(true);
    program.ui.setBusy(false);
}

// Pumps events; false when the user ended the program meanwhile.
bool PumpEvents(Program& program) {
    program.ui.pumpEvents();
    return !program.ui.statisticsProgress().closeConfirmed();
}

// The grid is uniform between the stored corner values, whatever spacing the fields had.
void RebuildAxis(Array1<double>& pos, int count, double first, double last) {
    pos(1) = first;
    pos(count) = last;
    // Five points from 0 to 8 get 2, 4 and 6 between the corners. With a count of 1 the loop does
    // not run, so count - 1 is no zero divisor here.
    for (int i = 2; i <= count - 1; ++i)
        pos(i) = (last - first) / (count - 1) * (i - 1) + first;
}

// Gives the current field and the buffer the same shape, which lets the passes walk all their
// arrays with one linear index. The sums and counts of pass 1 start from these fresh arrays.
void PrepareArrays(Program& program, const CollectionHeader& header) {
    VectorField& f = program.field;
    BufferField& buffer = program.buffer;
    f.ColumnCount = buffer.BufferColumns = header.columns;
    f.RowCount = buffer.BufferRows = header.rows;
    f.PosX.dim(header.columns);
    f.PosY.dim(header.rows);
    f.CompX.dim(header.columns, header.rows);
    f.CompY.dim(header.columns, header.rows);
    f.VecStatus.dim(header.columns, header.rows);
    buffer.BufferCompX.dim(header.columns, header.rows);
    buffer.BufferCompY.dim(header.columns, header.rows);
    buffer.BufferStatus.dim(header.columns, header.rows);
    buffer.BufferFilePath.clear(); // the buffer no longer holds any file's field
    RebuildAxis(f.PosX, header.columns, header.firstX, header.lastX);
    RebuildAxis(f.PosY, header.rows, header.firstY, header.lastY);
}

// Overwrites the buffer and the mask with the next entry, so only one entry is held at a time and
// its values must be used before the next call.
void ReadEntry(Program& program, CollectionReader& reader, ValidMask& mask) {
    reader.readEntry(program.buffer.BufferCompX.data(), program.buffer.BufferCompY.data(),
                     program.buffer.BufferCompX.count(), mask);
}

void SumIntoField(VectorField& f, const BufferField& buffer, const ValidMask& mask) {
    SumEntry(f.CompX.data(), f.CompY.data(), f.VecStatus.data(), buffer.BufferCompX.data(),
             buffer.BufferCompY.data(), mask, f.CompX.count());
}

// Reads the collection and runs both passes; throws RunError on a read failure.
Outcome ReadAndCompute(Program& program, CollectionReader& reader, const StatisticsSteps& steps) {
    if (!reader.readMagic()) return Outcome::NotCollection;
    CollectionHeader header = reader.readHeader();
    // The header is checked against the file length before its dimensions size any array.
    RequireReadableCollection(header, reader.length());
    const int count = header.entryCount;
    ui::StatisticsProgress& progress = program.ui.statisticsProgress();
    // Ten entries give a two-pass bar of 20 steps: pass 1 sets 1 to 10 and pass 2 sets 11 to 20.
    progress.showBar(steps.twoPass ? 2 * count : count);
    // Stopping here leaves the current field untouched by this run; from PrepareArrays on, its
    // former contents are gone.
    if (!PumpEvents(program)) return Outcome::Abandoned;
    PrepareArrays(program, header);
    ValidMask mask(header.columns, header.rows);
    for (int k = 1; k <= count; ++k) {
        ReadEntry(program, reader, mask);
        SumIntoField(program.field, program.buffer, mask);
        progress.setValue(k);
        if (!PumpEvents(program)) return Outcome::Abandoned;
    }
    if (steps.twoPass) {
        steps.middle(program.field);
        // Pass 1 left the reader behind the last entry, so it must go back to entry 1 before the
        // same entries are read again.
        reader.seekEntry(header.recordLength(), 1);
        for (int k = 1; k <= count; ++k) {
            ReadEntry(program, reader, mask);
            steps.secondPass(program, mask);
            progress.setValue(count + k);
            if (!PumpEvents(program)) return Outcome::Abandoned;
        }
    }
    reader.close();
    return Outcome::Computed;
}

// Points without a result carry components 0; a result that overflowed or is undefined
// becomes no result rather than a NaN or infinity in the file.
void SettleStatuses(VectorField& f) {
    double* x = f.CompX.data();
    double* y = f.CompY.data();
    std::int32_t* status = f.VecStatus.data();
    f.ValidVectorCount = 0;
    for (std::size_t b = 0; b < f.VecStatus.count(); ++b) {
        // One non-finite component discards both: a point with x = 3 and an infinite y is stored
        // as invalid with 0 and 0.
        if (status[b] > 0 && std::isfinite(x[b]) && std::isfinite(y[b])) {
            status[b] = StatusValid;
            ++f.ValidVectorCount;
        } else {
            status[b] = StatusInvalid;
            x[b] = y[b] = 0;
        }
    }
}

std::string LocaleDateTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream text;
    try {
        text.imbue(std::locale(""));
    } catch (const std::runtime_error&) {
        // an unknown user locale keeps the classic form
    }
    text << std::put_time(&local, "%x %X");
    return text.str();
}

std::string TrimBlanks(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    // Text of blanks only has no last non-blank either, so it must leave before the length is
    // computed. For "  ab " the positions are 2 and 3, which gives length 2.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void FillResultHeader(VectorField& f, const std::string& comment) {
    f.HeaderText(1) = LocaleDateTimeText();
    // The current field is reused for the result, so text from the field it held before must not
    // reach the saved file.
    for (int k = 2; k <= 7; ++k)
        f.HeaderText(k).clear();
    ClearRecordingValues(f);
    f.StreamlineCount = f.StreamlineCount2 = 0;
    SetDefaultViewSettings(f);
    f.ShowTable = true;
    f.FieldComment = comment;
}

// Closes the file and restores the window first, so neither waits for the user to dismiss the
// message box.
void ReportReadFailure(Program& program, CollectionReader& reader, const RunError& error) {
    reader.close();
    RestoreMainWindow(program);
    ShowError(program, "Fehler beim Einlesen der Kollektion! Folgender Fehler ist "
                       "aufgetreten:\n\n" +
                           ErrorText(error));
}

} // namespace

void RunStatistics(Program& program, const std::string& collectionPath,
                   const std::string& resultPath, const StatisticsSteps& steps) {
    program.ui.setBusy(true);
    program.ui.statisticsProgress().setStartButtonsVisible(false);
    // Optional because the reader is constructed inside the try block, where opening can fail, but
    // is used after it.
    std::optional<CollectionReader> reader;
    try {
        CreateCollectionWhenMissing(collectionPath);
        reader.emplace(collectionPath);
    } catch (const RunError& error) {
        RestoreMainWindow(program);
        ShowError(program, "Die Kollektion kann nicht geöffnet werden! Folgender Fehler ist "
                           "aufgetreten:\n\n" +
                               ErrorText(error));
        return;
    }
    Outcome outcome;
    try {
        outcome = ReadAndCompute(program, *reader, steps);
    } catch (const RunError& error) {
        ReportReadFailure(program, *reader, error);
        return;
    } catch (const std::bad_alloc&) {
        // Arrays sized from the header can exceed the available memory; this is reported like a
        // read failure, with an error number of its own.
        ReportReadFailure(program, *reader, RunError(ErrOutOfMemory));
        return;
    }
    if (outcome != Outcome::Computed) {
        // ReadAndCompute closes the reader itself only when it gets through all passes.
        reader->close();
        RestoreMainWindow(program);
        if (outcome == Outcome::NotCollection)
            ShowError(program, "Dies ist keine gültige COL-Datei!");
        return;
    }
    // Must run before SettleStatuses, which accepts any positive VecStatus and would take a
    // leftover count for a valid result.
    steps.final(program.field);
    SettleStatuses(program.field);
    FillResultHeader(program.field, steps.commentStart + TrimBlanks(collectionPath));
    SaveVectorField(program, resultPath);
    RestoreMainWindow(program);
}

void SquaredSumMiddleStep(VectorField& f) {
    double* x = f.CompX.data();
    double* y = f.CompY.data();
    const std::int32_t* n = f.VecStatus.data();
    for (std::size_t b = 0; b < f.VecStatus.count(); ++b) {
        if (n[b] < 2) continue;
        // The negative start value makes the later sum of squares come out as the sum of squared
        // deviations: 2, 4 and 9 give -225 / 3 = -75, and adding 4 + 16 + 81 leaves 26 = 9 + 1 +
        // 16.
        x[b] = -(x[b] * x[b]) / n[b];
        y[b] = -(y[b] * y[b]) / n[b];
    }
}

void AddSquaresPass(Program& program, const ValidMask& mask) {
    AddSquares(program.field.CompX.data(), program.field.CompY.data(),
               program.buffer.BufferCompX.data(), program.buffer.BufferCompY.data(), mask,
               program.field.CompX.count());
}

// The caller must still set `final`: RunStatistics calls it unconditionally, and calling an empty
// std::function throws.
StatisticsSteps SquaredSumSteps() {
    StatisticsSteps steps;
    steps.twoPass = true;
    steps.middle = SquaredSumMiddleStep;
    steps.secondPass = AddSquaresPass;
    return steps;
}

// PointResult is a plain function pointer, so a lambda passed here cannot capture anything; what
// it needs must come from the sum and the count.
std::function<void(VectorField&)> PerPointFinal(std::int32_t minCount, PointResult result) {
    return [minCount, result](VectorField& f) {
        double* x = f.CompX.data();
        double* y = f.CompY.data();
        std::int32_t* n = f.VecStatus.data();
        for (std::size_t b = 0; b < f.VecStatus.count(); ++b) {
            if (n[b] < minCount) {
                // The components keep their raw sums at this point; SettleStatuses sets them to 0
                // because of the invalid status.
                n[b] = StatusInvalid;
                continue;
            }
            x[b] = result(x[b], n[b]);
            y[b] = result(y[b], n[b]);
            n[b] = StatusValid;
        }
    };
}

// Reads the sums and counts of pass 1, so it must run before a middle step clears or rewrites
// them.
void MeanVelocity::takeFrom(const VectorField& f) {
    MeanU.dim(f.ColumnCount, f.RowCount);
    MeanV.dim(f.ColumnCount, f.RowCount);
    const std::int32_t* n = f.VecStatus.data();
    for (std::size_t b = 0; b < f.VecStatus.count(); ++b) {
        // Skipping these points also avoids a division by zero where no entry was valid.
        if (n[b] < 2) continue;
        MeanU.data()[b] = f.CompX.data()[b] / n[b];
        MeanV.data()[b] = f.CompY.data()[b] / n[b];
    }
}

} // namespace marovane

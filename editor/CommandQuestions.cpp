/*
 * Gets the parameters of those commands that need only a yes/no answer or a single number, through
 * the message and input boxes of program.ui. View switches and number prompts find their title and
 * text by command id in two tables; an id without a row gives an empty result and shows nothing.
 * Creating and editing a command can share these functions, since they differ only in the default
 * button or default text passed in. A number comes back as typed text: the caller converts it and,
 * for the scale factor, has it checked by AcceptScaleFactor.
 */
#include "editor/CommandQuestions.h"

#include "fields/NumberText.h"
#include "fields/Program.h"

namespace marovane {

namespace {

// The members point to string literals, so the tables can be constexpr and own nothing.
struct Question {
    std::int32_t id;
    const char* title;
    const char* text;
};

// Rows are found by id and not by position, so their order is free, but an id must occur once: the
// first match wins.
constexpr Question ViewSwitchQuestions[] = {
    {50001, "Datei-Header anzeigen?",
     "Soll der Datei-Header nach dem Einladen der jeweils aktuellen Datei in Kalmorind "
     "automatisch angezeigt werden?"},
    {50002, "Tabelle anzeigen?",
     "Soll die Tabelle nach dem Einladen der jeweils aktuellen Datei in Kalmorind automatisch "
     "angezeigt werden?"},
    {50003, "Vektorfeld zeichnen?",
     "Soll das Vektorfeld nach dem Einladen der jeweils aktuellen Datei in Kalmorind "
     "automatisch gezeichnet werden?"},
    {50004, "Koordinatensystem anzeigen?",
     "Soll das Vektorfeld in Kalmorind mit Koordinatensystem gezeichnet werden?"},
    {50005, "Richtiges Seitenverhältnis?",
     "Soll das Vektorfeld in Kalmorind mit dem richtigen Höhen-/Breitenverhältnis gezeichnet "
     "werden?"},
};

constexpr Question ValuePrompts[] = {
    {50006, "Skalierungsfaktor ändern",
     "Geben Sie den neuen Skalierungsfaktor für die Vektorfeld-Darstellung ein:"},
    {50104, "Minimaler Wert für Farbpalette",
     "Geben Sie den neuen minimalen Wert für die Farbpalette des Vektorfeld-Hintergrundes ein:"},
    {50105, "Maximaler Wert für Farbpalette",
     "Geben Sie den neuen maximalen Wert für die Farbpalette des Vektorfeld-Hintergrundes ein:"},
};

// Taking the array by reference lets N be deduced, so one function serves tables of different
// length. The returned pointer leads into a static table and stays valid.
template <std::size_t N> const Question* Find(const Question (&table)[N], std::int32_t id) {
    for (const Question& q : table)
        if (q.id == id) return &q;
    return nullptr;
}

// The default button is given by its position, 1 for Yes and 2 for No. Any answer other than Yes
// counts as no.
bool AskYesNo(Program& program, const char* text, bool yesIsDefault) {
    return program.ui.messageBox({text, VortexCentresTitle, ui::Icon::Question, ui::Buttons::YesNo,
                                  yesIsDefault ? 1 : 2}) == ui::Answer::Yes;
}

// The number is put directly in front of `rest`, which is why the texts passed in begin with a
// question mark.
void ReportRefusedScale(Program& program, double value, const char* rest) {
    program.ui.messageBox(
        {TrimmedNumberText(value) + rest, "Wert zu klein", ui::Icon::Information, ui::Buttons::Ok});
}

} // namespace

bool AskForMaximaFile(Program& program, bool yesIsDefault) {
    return AskYesNo(program,
                    "Diese Funktion sucht nach Maxima der (Swirling Strength)². Wollen Sie die "
                    "gefundenen Maxima einer Textdatei hinzufügen?",
                    yesIsDefault);
}

bool AskForAutoTrafo(Program& program, bool yesIsDefault) {
    return AskYesNo(program,
                    "Die Vektorfelder können sofort Galilei-transformiert werden. Sie werden "
                    "dann in einem Unterverzeichnis abgespeichert, das den gleichen Namen trägt "
                    "wie die Originaldatei. Die transformierten Vektorfelder werden dann als "
                    "'Swirl1.krd', 'Swirl2.krd', ... durchnumeriert. Wollen Sie diese "
                    "Transformation automatisch durchführen lassen?",
                    yesIsDefault);
}

std::optional<bool> AskViewSwitch(Program& program, std::int32_t id, std::optional<bool> preset) {
    const Question* q = Find(ViewSwitchQuestions, id);
    if (!q) return std::nullopt;
    // Whether a preset exists is tested before its value is read: none gives 3 (Cancel), true
    // gives 1 (Yes), false gives 2 (No).
    int defaultButton = !preset ? 3 : *preset ? 1 : 2;
    switch (program.ui.messageBox(
        {q->text, q->title, ui::Icon::Question, ui::Buttons::YesNoCancel, defaultButton})) {
    case ui::Answer::Yes:
        return true;
    case ui::Answer::No:
        return false;
    // Cancel has to stay distinct from No, because false is a valid value that gets stored.
    default:
        return std::nullopt;
    }
}

std::optional<std::string> AskForValue(Program& program, std::int32_t id,
                                       const std::string& defaultText) {
    const Question* q = Find(ValuePrompts, id);
    if (!q) return std::nullopt;
    auto answer = program.ui.inputBox({q->text, q->title, defaultText});
    // An emptied box is treated like a cancelled one, so a returned text has at least one
    // character.
    if (!answer || answer->empty()) return std::nullopt;
    return answer;
}

bool AcceptScaleFactor(Program& program, double value) {
    // Both limits themselves are accepted: 0.1 and 10 pass, 0.05 and 10.5 are reported and
    // refused. A text that was read as 0 is refused here too.
    if (value < 0.1) {
        ReportRefusedScale(program, value,
                           "? Ist das nicht etwas klein? Der von Ihnen angegebene Wert wird "
                           "nicht benutzt! Geben Sie bitte einen Wert von mindestens 0.1 ein!");
        return false;
    }
    if (value > 10) {
        ReportRefusedScale(program, value,
                           "? Ist das nicht etwas groß? Der von Ihnen angegebene Wert wird nicht "
                           "benutzt! Geben Sie bitte einen Wert von höchstens 10 ein!");
        return false;
    }
    return true;
}

} // namespace marovane

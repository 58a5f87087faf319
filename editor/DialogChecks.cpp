/*
 * Checks and converts the texts typed into the parameter dialogs, reading the numbers through
 * ReadNumber. Only CheckTrafoFactors talks to the user; the other two functions just return a
 * result.
 */
#include "editor/DialogChecks.h"

#include "fields/NumberText.h"

#include <algorithm>

namespace marovane {

namespace {

void RefuseInput(ui::Ui& ui, const char* text) {
    ui.messageBox({text, "Ungültige Eingabe", ui::Icon::Exclamation, ui::Buttons::Ok});
}

} // namespace

bool CheckTrafoFactors(ui::Ui& ui, const TrafoFactorTexts& factors) {
    // The rows refer to the caller's texts without copying them. Their order decides which factor
    // is reported when several read as 0.
    const struct {
        const std::string& text;
        const char* message;
    } checks[] = {
        {factors.fakX, "Bitte geben sie als Faktor bei der x-Koordinate keine Null an!"},
        {factors.fakY, "Bitte geben sie als Faktor bei der y-Koordinate keine Null an!"},
        {factors.fakVecX, "Bitte geben sie als Faktor bei der Vektorskalierung keine Null an!"},
        {factors.fakVecY, "Bitte geben sie als Faktor bei der Vektorskalierung keine Null an!"},
    };
    for (const auto& check : checks) {
        if (ReadNumber(check.text) == 0) {
            RefuseInput(ui, check.message);
            return false;
        }
    }
    return true;
}

bool IntervalBoundsReversed(std::string_view lower, std::string_view upper) {
    // Equal bounds do not count as reversed: "2" and "2" stay as they are, "5" and "2" give true.
    return ReadNumber(lower) > ReadNumber(upper);
}

double ReadComponentText(std::string_view text) {
    // The replacement works on a copy, so the caller's text keeps its comma.
    std::string pointed(text);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    return ReadNumber(pointed);
}

} // namespace marovane

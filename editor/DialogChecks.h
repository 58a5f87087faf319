#pragma once
// What the parameter dialogs do with their texts when OK is pressed.
#include "ui/Ui.h"

#include <string>
#include <string_view>

namespace marovane {

// The four factors of the coordinate transformation, as typed.
struct TrafoFactorTexts {
    std::string fakX, fakY, fakVecX, fakVecY;
};

// Refuses a factor that reads as 0 (an empty text too): the first such factor is reported in a
// message box and false returned. True when all four may be used.
bool CheckTrafoFactors(ui::Ui& ui, const TrafoFactorTexts& factors);

// True when the lower bound of an interval reads as a greater number than the upper bound, so
// that the dialog exchanges the two texts.
bool IntervalBoundsReversed(std::string_view lower, std::string_view upper);

// A vector component as typed: a decimal comma counts as point (pasted "1,5" gives 1.5).
double ReadComponentText(std::string_view text);

} // namespace marovane

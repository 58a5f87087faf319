#pragma once
// The questions and input boxes by which the commands without a dialog get their parameters.
#include <cstdint>
#include <optional>
#include <string>

namespace marovane {

struct Program;

inline constexpr const char* CommentTitle = "Marovane  -  Kommentar einfügen";
inline constexpr const char* VortexCentresTitle = "Marovane - Wirbelzentren suchen";

// "Wollen Sie die gefundenen Maxima einer Textdatei hinzufügen?"
bool AskForMaximaFile(Program& program, bool yesIsDefault);
// "Wollen Sie diese Transformation automatisch durchführen lassen?"
bool AskForAutoTrafo(Program& program, bool yesIsDefault);

// The question of a view switch (50001 to 50005): its answer, nothing on Cancel. `preset`
// nothing makes Cancel the default button, otherwise Yes (true) or No (false).
std::optional<bool> AskViewSwitch(Program& program, std::int32_t id, std::optional<bool> preset);

// The input box of the scale factor (50006) or a palette limit (50104, 50105), with the default
// text given; nothing when the answer is empty (Cancel included).
std::optional<std::string> AskForValue(Program& program, std::int32_t id,
                                       const std::string& defaultText);

// A scale factor from 0.1 to 10 is used; any other is reported and refused.
bool AcceptScaleFactor(Program& program, double value);

} // namespace marovane

#pragma once
// Rich text of the log view as RTF, so that "Log.rtf" opens in any word processor with the
// colours, weights, sizes and slants of its pieces.
#include "ui/LogView.h"

#include <string>
#include <vector>

namespace marovane::ui {

// The font the log is set in, in the view and in the RTF file.
inline constexpr const char* LogFontFamily = "Arial";

// A complete RTF document of the pieces (ASCII only: other characters are escaped; a line end,
// CR LF or LF, starts a new paragraph).
std::string RtfDocument(const std::vector<LogPiece>& pieces);

} // namespace marovane::ui

#pragma once
// The log's pieces as rich text of a QTextDocument, for the log window and for printing.
#include "ui/LogView.h"

class QTextDocument;

namespace marovane::ui {

// Replaces the document's content with the pieces, each with its weight, colour, size and
// slant; CR LF and LF start a new paragraph.
void FillLogDocument(QTextDocument& document, const LogView& log);

} // namespace marovane::ui

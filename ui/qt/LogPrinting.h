#pragma once
// Printing the log through Qt's print dialog.
#include <QTextDocument>
#include <functional>

class QPrintDialog;
class QTextDocumentFragment;
class QWidget;

namespace marovane::ui {

enum class PrintOutcome { Printed, Cancelled, Failed };

// Shows the print dialog (the dialog runner may be replaced by tests); true when confirmed.
using PrintDialogRunner = std::function<bool(QPrintDialog& dialog)>;

// The print dialog without a page range; with `selection` it offers and presets the selection
// as the print range and prints only that part of `document`.
PrintOutcome PrintDocument(QWidget* parent, const QTextDocument& document,
                           const QTextDocumentFragment* selection,
                           const PrintDialogRunner& runDialog);

} // namespace marovane::ui

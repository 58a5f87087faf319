#include "ui/qt/LogPrinting.h"

#include <QTextCursor>
#include <QTextDocumentFragment>

#ifdef QT_PRINTSUPPORT_LIB
#include <QPrintDialog>
#include <QPrinter>
#endif

namespace marovane::ui {

#ifdef QT_PRINTSUPPORT_LIB

namespace {

void Print(const QTextDocument& document, const QTextDocumentFragment* selection,
           QPrinter& printer) {
    if (!selection) {
        document.print(&printer);
        return;
    }
    QTextDocument part;
    part.setDefaultFont(document.defaultFont());
    QTextCursor(&part).insertFragment(*selection);
    part.print(&printer);
}

} // namespace

PrintOutcome PrintDocument(QWidget* parent, const QTextDocument& document,
                           const QTextDocumentFragment* selection,
                           const PrintDialogRunner& runDialog) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selection != nullptr);
    if (selection) dialog.setPrintRange(QAbstractPrintDialog::Selection);
    bool confirmed = runDialog ? runDialog(dialog) : dialog.exec() == QDialog::Accepted;
    if (!confirmed) return PrintOutcome::Cancelled;
    if (!printer.isValid()) return PrintOutcome::Failed;
    Print(document, selection, printer);
    return printer.printerState() == QPrinter::Error ? PrintOutcome::Failed : PrintOutcome::Printed;
}

#else

PrintOutcome PrintDocument(QWidget*, const QTextDocument&, const QTextDocumentFragment*,
                           const PrintDialogRunner&) {
    return PrintOutcome::Failed;
}

#endif

} // namespace marovane::ui

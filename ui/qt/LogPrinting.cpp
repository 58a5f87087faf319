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

// On CUPS systems Qt's dialog offers the page range ("Pages from ... to", "Pages") even without
// PrintPageRange, since the print server could pick the pages; the log is printed whole or as
// its selection only. The controls keep the names of Qt's form.
void HidePageRange(QPrintDialog& dialog) {
    auto* range = dialog.findChild<QWidget*>("gbPrintRange");
    if (!range) return;
    for (const char* name :
         {"printRange", "from", "label_3", "to", "pagesRadioButton", "pagesLineEdit"})
        if (auto* control = range->findChild<QWidget*>(name)) control->hide();
}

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
    HidePageRange(dialog);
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

/*
 * Implements the ui seam by giving each request a suitable parent window and handing it to the
 * dialog, printing or desktop functions. The main window and statistics progress arrive through
 * attach; until then, dialogs manage without the main window and progress goes to do-nothing
 * objects. Failures in printing and help are reported through the same messageBox that callers
 * use. Derived classes supply the run and log windows through virtual functions, which
 * dialogParent and printLog consult on every call.
 */
#include "ui/qt/QtUi.h"

#include "ui/NoProgressWindow.h"
#include "ui/qt/LogDocument.h"
#include "ui/qt/QtDialogs.h"
#include "ui/qt/QtText.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTime>
#include <QUrl>
#include <QWidget>

namespace marovane::ui {

namespace {

constexpr const char* HelpTitle = "Hilfe";
constexpr const char* PrintTitle = "Log-Datei drucken";

bool OpenWithDesktop(const std::string& helpFile) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(helpFile)));
}

} // namespace

QtUi::QtUi()
    : noStatistics_(std::make_unique<NoStatisticsProgress>()),
      noProgress_(std::make_unique<NoProgressWindow>()) {
    openHelpViewer = OpenWithDesktop;
}

QtUi::~QtUi() = default;

// Keeps plain pointers without taking ownership, so the objects must outlive their use here. A
// null statistics pointer selects the do-nothing progress.
void QtUi::attach(Program& program, QWidget* mainWindow, StatisticsProgress* statistics) {
    program_ = &program;
    mainWindow_ = mainWindow;
    statistics_ = statistics;
}

// The modal window comes first, because a box parented elsewhere could end up behind it. A hidden
// main window is passed over, and with no candidate left the dialog gets no parent.
QWidget* QtUi::dialogParent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    if (QWidget* run = shownRunWindow()) return run;
    return mainWindow_ && mainWindow_->isVisible() ? mainWindow_ : nullptr;
}

Answer QtUi::messageBox(const MessageBoxRequest& request) {
    return ShowMessageBox(dialogParent(), request);
}

std::optional<std::string> QtUi::inputBox(const InputBoxRequest& request) {
    return ShowInputBox(dialogParent(), request);
}

std::optional<std::string> QtUi::fileDialog(const FileDialogRequest& request) {
    return ShowFileDialog(dialogParent(), request, useNativeFileDialogs);
}

bool QtUi::printLog(const LogView& log, bool selectionOnly) {
    // Print what the log window shows, so that its selection is the selection printed.
    QTextDocument own;
    const QTextDocument* document = &own;
    std::optional<QTextDocumentFragment> selection;
    if (const QTextEdit* shown = shownLogText()) {
        document = shown->document();
        // Asking for the selection when nothing is selected leaves it empty, and the whole log is
        // printed.
        if (selectionOnly && shown->textCursor().hasSelection())
            selection = shown->textCursor().selection();
    } else {
        FillLogDocument(own, log);
    }
    PrintOutcome outcome =
        PrintDocument(dialogParent(), *document, selection ? &*selection : nullptr, runPrintDialog);
    // Cancelling also returns false but shows no message, since the user chose it.
    if (outcome == PrintOutcome::Failed)
        messageBox({"Die Log-Datei konnte nicht gedruckt werden.", PrintTitle, Icon::Exclamation,
                    Buttons::Ok});
    return outcome == PrintOutcome::Printed;
}

// Linux has no WinHelp viewer: the help file goes to the desktop's viewer for its type, which
// opens it at its start (neither a context number nor the index can be handed over).
void QtUi::showHelp(const std::string& helpFile, HelpCommand, int) {
    if (!QFileInfo(ToQt(helpFile)).isFile()) {
        messageBox({"Die Hilfedatei '" + helpFile + "' ist nicht vorhanden.", HelpTitle,
                    Icon::Exclamation, Buttons::Ok});
        return;
    }
    // An empty openHelpViewer leads to the same message as a viewer that reports failure.
    if (!openHelpViewer || !openHelpViewer(helpFile))
        messageBox({"Für die Hilfedatei '" + helpFile + "' ist kein Anzeigeprogramm eingerichtet.",
                    HelpTitle, Icon::Exclamation, Buttons::Ok});
}

// Handlers of pending events run inside this call, so the caller's state may have changed when it
// returns.
void QtUi::pumpEvents() {
    QApplication::processEvents(QEventLoop::AllEvents);
}

// Qt stacks override cursors, so calls nest: two true calls need two false calls before the old
// cursor returns. A surplus false is ignored, which avoids popping a cursor set elsewhere.
void QtUi::setBusy(bool busy) {
    if (busy) {
        ++busyDepth_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0) {
        --busyDepth_;
        QApplication::restoreOverrideCursor();
    }
}

void QtUi::setMainWindowVisible(bool visible) {
    if (mainWindow_) mainWindow_->setVisible(visible);
}

ProgressWindow& QtUi::progressWindow() {
    return *noProgress_;
}

void QtUi::showLogWindow(LogView&) {}

// Has millisecond resolution and starts again at 0 at midnight, so a difference taken across
// midnight is negative.
double QtUi::secondsSinceMidnight() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

StatisticsProgress& QtUi::statisticsProgress() {
    return statistics_ ? *statistics_ : *noStatistics_;
}

} // namespace marovane::ui

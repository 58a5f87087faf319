/*
 * Shows the log at the end of a run and reports which run window is in front. An open log window
 * takes precedence over the progress window, and with neither the answer is nullptr.
 */
#include "macro/qt/QtRunUi.h"

#include "fields/Program.h"
#include "macro/ShowLogFile.h"
#include "macro/qt/frmShowLogFile.h"
#include "macro/qt/frmShowProgress.h"

namespace marovane {

void QtRunUi::showLogWindow(ui::LogView& log) {
    Program* program = this->program();
    frmShowLogFile window(
        log,
        [program] {
            if (program) SaveLogFile(*program);
        },
        [program](bool hasSelection) {
            if (program) PrintLogFile(*program, hasSelection);
        });
    // Points to a local object, so it is valid only while exec() runs its event loop, and is
    // cleared right after.
    logWindow_ = &window;
    window.exec();
    logWindow_ = nullptr;
}

QWidget* QtRunUi::shownRunWindow() const {
    if (logWindow_) return logWindow_;
    return progress_.isOpen() ? progress_.window() : nullptr;
}

const QTextEdit* QtRunUi::shownLogText() const {
    return logWindow_ ? logWindow_->RichTextBox : nullptr;
}

} // namespace marovane

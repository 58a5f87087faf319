/*
 * Passes the run's progress to a window that show creates and close destroys. Between the two the
 * user may close it: the object then still exists, but isOpen is false. The labels are no longer
 * updated from then on, while caption, bar and title still reach the hidden window. Without a
 * window the setters do nothing.
 */
#include "macro/qt/QtProgressWindow.h"

#include "macro/qt/frmShowProgress.h"
#include "ui/qt/QtText.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

namespace marovane {

using ui::FromQt;
using ui::ToQt;

QtProgressWindow::QtProgressWindow() = default;
// Defined here because unique_ptr needs the complete frmShowProgress to delete it.
QtProgressWindow::~QtProgressWindow() = default;

void QtProgressWindow::show(int maximum, std::function<bool()> userWantsToClose) {
    window_ = std::make_unique<frmShowProgress>(std::move(userWantsToClose));
    window_->pgbProgress->setRange(0, maximum);
    window_->pgbProgress->setValue(0);
    window_->show();
}

void QtProgressWindow::close() {
    // Closing through the program's own way skips the question to the user.
    if (window_) window_->closeByProgram();
    window_.reset();
}

// Once the user closed it the window stays closed: updates change nothing visible.
bool QtProgressWindow::isOpen() const {
    return window_ && !window_->closedByUser();
}

void QtProgressWindow::setFileLabel(const std::string& text) {
    if (isOpen()) window_->lblFileName->setText(ToQt(text));
}

void QtProgressWindow::setEventLabel(const std::string& text) {
    if (isOpen()) window_->lblRunningEvent->setText(ToQt(text));
}

void QtProgressWindow::setFrameCaption(const std::string& text) {
    if (window_) window_->Frame1->setTitle(ToQt(text));
}

std::string QtProgressWindow::frameCaption() const {
    // Tests for the object and not isOpen, so the caption can still be read after the user closed
    // the window.
    return window_ ? FromQt(window_->Frame1->title()) : std::string();
}

void QtProgressWindow::setValue(int value) {
    if (window_) window_->pgbProgress->setValue(value);
}

bool QtProgressWindow::isMinimised() const {
    return isOpen() && window_->isMinimized();
}

void QtProgressWindow::setTitle(const std::string& title) {
    if (window_) window_->setWindowTitle(ToQt(title));
}

} // namespace marovane

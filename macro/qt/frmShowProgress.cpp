/*
 * A plain window with two labels and a bar that distinguishes who closes it. The program closes it
 * through closeByProgram, without a question; any other close first asks userWantsToClose_ and, if
 * agreed, is remembered as the user's.
 */
#include "macro/qt/frmShowProgress.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace marovane {

frmShowProgress::frmShowProgress(std::function<bool()> userWantsToClose, QWidget* parent)
    : QWidget(parent, Qt::Window), userWantsToClose_(std::move(userWantsToClose)) {
    setObjectName("frmShowProgress");
    setWindowTitle(QString::fromUtf8(DesignedTitle));
    // The main window is hidden during a run: closing this window must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    Frame1 = new QGroupBox(QString::fromUtf8("Fortschritt"), this);
    Frame1->setObjectName("Frame1");
    lblFileName = new QLabel(Frame1);
    lblFileName->setObjectName("lblFileName");
    lblRunningEvent = new QLabel(Frame1);
    lblRunningEvent->setObjectName("lblRunningEvent");
    pgbProgress = new QProgressBar(Frame1);
    pgbProgress->setObjectName("pgbProgress");
    // A start range of 0 to 1 shows an empty bar; with 0 to 0 Qt would show a moving busy display.
    pgbProgress->setRange(0, 1);
    pgbProgress->setValue(0);
    pgbProgress->setTextVisible(false); // the bar alone; no percentage in it

    auto* inner = new QVBoxLayout(Frame1);
    inner->addWidget(lblFileName);
    inner->addWidget(lblRunningEvent);
    inner->addWidget(pgbProgress);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Frame1);
    setMinimumWidth(480);
}

void frmShowProgress::closeByProgram() {
    // Must come before close(), which calls closeEvent at once.
    closingByProgram_ = true;
    close();
}

void frmShowProgress::closeEvent(QCloseEvent* event) {
    // The order of the tests matters: the question is asked only if the user closes the window and
    // a function was given. Without one the window closes unasked.
    if (!closingByProgram_ && userWantsToClose_ && !userWantsToClose_()) {
        event->ignore();
        return;
    }
    // Reached by the user's close only after consent, so a refused attempt leaves the flag false
    // and the window counts as open.
    if (!closingByProgram_) closedByUser_ = true;
    event->accept();
}

} // namespace marovane

#pragma once
// The program's ui on the screen: the seam's Qt dialogs and, for a run, its progress window and
// the log window at its end.
#include "macro/qt/QtProgressWindow.h"
#include "ui/qt/QtUi.h"

namespace marovane {

class frmShowLogFile;

class QtRunUi : public ui::QtUi {
  public:
    ui::ProgressWindow& progressWindow() override { return progress_; }
    // Shows the log window modally; "&Speichern" and "&Drucken" act on the attached program.
    void showLogWindow(ui::LogView& log) override;

  protected:
    QWidget* shownRunWindow() const override;
    const QTextEdit* shownLogText() const override;

  private:
    QtProgressWindow progress_;
    frmShowLogFile* logWindow_ = nullptr;
};

} // namespace marovane

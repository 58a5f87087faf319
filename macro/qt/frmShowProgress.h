#pragma once
// The progress window of a macro run. Closing it by the user asks whether to stop the run.
#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QProgressBar;

namespace marovane {

class frmShowProgress : public QWidget {
    Q_OBJECT
  public:
    // The designed title; the run loop changes it while the window is minimised.
    static constexpr const char* DesignedTitle = "Marovane  -  Makro wird bearbeitet";

    // `userWantsToClose` is the stop question: true lets the window close.
    explicit frmShowProgress(std::function<bool()> userWantsToClose, QWidget* parent = nullptr);

    // Closes the window without the question (the run loop at the end of a run).
    void closeByProgram();
    bool closedByUser() const { return closedByUser_; }

    QGroupBox* Frame1;
    QLabel* lblFileName;
    QLabel* lblRunningEvent;
    QProgressBar* pgbProgress;

  protected:
    void closeEvent(QCloseEvent* event) override; // Form_QueryUnload

  private:
    std::function<bool()> userWantsToClose_;
    bool closingByProgram_ = false;
    bool closedByUser_ = false;
};

} // namespace marovane

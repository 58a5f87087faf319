#pragma once
// The run loop's progress window on the screen: a fresh frmShowProgress for every run.
#include "ui/Ui.h"

#include <memory>

namespace marovane {

class frmShowProgress;

class QtProgressWindow : public ui::ProgressWindow {
  public:
    QtProgressWindow();
    ~QtProgressWindow() override;

    void show(int maximum, std::function<bool()> userWantsToClose) override;
    void close() override;
    bool isOpen() const override;
    void setFileLabel(const std::string& text) override;
    void setEventLabel(const std::string& text) override;
    void setFrameCaption(const std::string& text) override;
    std::string frameCaption() const override;
    void setValue(int value) override;
    bool isMinimised() const override;
    void setTitle(const std::string& title) override;

    // The window while it is loaded (for tests and screenshots); nullptr otherwise.
    frmShowProgress* window() const { return window_.get(); }

  private:
    std::unique_ptr<frmShowProgress> window_;
};

} // namespace marovane

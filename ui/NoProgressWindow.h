#pragma once
// The progress window of a run that nobody sees: for a ui without the run's windows.
#include "ui/Ui.h"

#include <string>

namespace marovane::ui {

// Keeps what the run loop reads back: the frame caption (the window's "Fortschritt" when shown)
// and whether it is open. Nobody closes it but the run.
class NoProgressWindow : public ProgressWindow {
  public:
    void show(int, std::function<bool()>) override {
        open_ = true;
        caption_ = "Fortschritt";
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    void setFileLabel(const std::string&) override {}
    void setEventLabel(const std::string&) override {}
    void setFrameCaption(const std::string& text) override { caption_ = text; }
    std::string frameCaption() const override { return caption_; }
    void setValue(int) override {}
    bool isMinimised() const override { return false; }
    void setTitle(const std::string&) override {}

  private:
    bool open_ = false;
    std::string caption_;
};

} // namespace marovane::ui

#pragma once
// What a statistics computation shows in the main window while it reads a collection: the
// progress bar, and "&Start" and "&Abbrechen" hidden meanwhile. The window stays usable; the
// computation pumps events between entries.
namespace marovane::ui {

class StatisticsProgress {
  public:
    virtual ~StatisticsProgress() = default;
    // "&Start" and "&Abbrechen" of the main window.
    virtual void setStartButtonsVisible(bool visible) = 0;
    // Shows the progress bar running from 0 to `maximum`, at value 0.
    virtual void showBar(int maximum) = 0;
    virtual void setValue(int value) = 0;
    virtual void hideBar() = 0;
    // True once the user closed the main window during the computation and confirmed the
    // question: the program ends and the computation stops without writing its result.
    virtual bool closeConfirmed() const = 0;
};

// Progress that shows nowhere and is never closed: for a ui without a main window.
class NoStatisticsProgress : public StatisticsProgress {
  public:
    void setStartButtonsVisible(bool) override {}
    void showBar(int) override {}
    void setValue(int) override {}
    void hideBar() override {}
    bool closeConfirmed() const override { return false; }
};

} // namespace marovane::ui

#pragma once
// The editor's windows on the screen: the command chooser, kept for the program's life, and
// the parameter dialogs, each built afresh for one use, preset, shown modally, read and
// destroyed again.
#include "editor/ParameterDialogs.h"
#include "editor/qt/frmChooseMacroEvent.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace marovane {

namespace ui {
class Ui;
}

class QtParameterDialogs : public ParameterDialogs {
  public:
    // `parent`: the main window. `help` shows the help topic of a dialog's context number.
    QtParameterDialogs(ui::Ui& ui, QWidget* parent, std::function<void(int)> help = {});
    ~QtParameterDialogs() override;

    // The chooser as it stands; nullptr before its first use and after the user closed it.
    frmChooseMacroEvent* chooser() const { return chooser_; }

    std::optional<std::string> ChooseMacroEvent() override;
    std::optional<PrefixPostfixTexts> PrefixPostfix(const PrefixPostfixTexts& preset) override;
    std::optional<FaultVectorSettings>
    FaultVectors(const std::optional<FaultVectorSettings>& preset) override;
    std::optional<MirrorSettings>
    MirrorOptions(const std::optional<MirrorSettings>& preset) override;
    std::optional<TrafoTexts> XYTrafo(const std::optional<TrafoTexts>& preset) override;
    std::optional<VectorComponents> EditVector(const std::string& caption,
                                               const VectorComponents& preset) override;

  private:
    ui::Ui& ui_;
    QWidget* parent_;
    std::function<void(int)> help_;
    QPointer<frmChooseMacroEvent> chooser_;
};

} // namespace marovane

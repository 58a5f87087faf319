#pragma once
// Connects the main window's five macro buttons and the macro list's right click to the
// editor's flows, which reach the chooser and the parameter dialogs through Qt windows.
#include "editor/MacroEditor.h"

#include <QObject>

#include <memory>

namespace marovane {

class frmMain;
class QtParameterDialogs;

class MacroEditorButtons : public QObject {
    Q_OBJECT
  public:
    explicit MacroEditorButtons(frmMain& window);
    ~MacroEditorButtons() override;

    MacroEditor& editor() { return *editor_; }
    QtParameterDialogs& dialogs() { return *dialogs_; }

  private:
    void lstMacroList_MouseUp(Qt::MouseButton button);

    frmMain& window_;
    std::unique_ptr<QtParameterDialogs> dialogs_;
    std::unique_ptr<MacroEditor> editor_;
};

} // namespace marovane

#pragma once
// Connects the main window's five macro buttons and the macro list's right click to the
// editor's flows, which reach the chooser and the parameter dialogs through Qt windows.
#include "editor/MacroEditor.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>

class QPushButton;
class QWidget;

namespace marovane {

struct Program;
class QtParameterDialogs;
namespace ui {
class DirListBox;
}

// What the buttons act on in the main window.
struct MacroEditorControls {
    QPushButton *cmdNewMacroEvent, *cmdEditMacroEvent, *cmdDeleteMacroEvent, *cmdMoveUp,
        *cmdMoveDown;
    QPushButton* cmdOk;        // takes the focus after a double click in the macro list
    ui::DirListBox* Directory; // the folder that file choices in new commands start in
    std::function<std::string()> helpFile;
};

class MacroEditorButtons : public QObject {
    Q_OBJECT
  public:
    MacroEditorButtons(Program& program, QWidget& window, MacroEditorControls controls);
    ~MacroEditorButtons() override;

    MacroEditor& editor() { return *editor_; }
    QtParameterDialogs& dialogs() { return *dialogs_; }

    // The macro list's mouse button released over it.
    void lstMacroList_MouseUp(Qt::MouseButton button);

  private:
    Program& program_;
    MacroEditorControls controls_;
    std::unique_ptr<QtParameterDialogs> dialogs_;
    std::unique_ptr<MacroEditor> editor_;
};

} // namespace marovane

#include "editor/qt/MacroEditorButtons.h"

#include "editor/CreateCommand.h"
#include "editor/EditCommand.h"
#include "editor/MoveCommands.h"
#include "editor/qt/QtParameterDialogs.h"
#include "fields/Program.h"
#include "macro/qt/MacroListView.h"
#include "macro/qt/frmMain.h"
#include "ui/qt/DirListBox.h"

#include <QPushButton>

namespace marovane {

MacroEditorButtons::MacroEditorButtons(frmMain& window)
    : QObject(&window), window_(window),
      dialogs_(std::make_unique<QtParameterDialogs>(
          window.program().ui, &window,
          [&window](int context) {
              window.program().ui.showHelp(window.helpFile(), ui::HelpCommand::Context, context);
          })),
      editor_(std::make_unique<MacroEditor>(window.program(), *dialogs_)) {
    connect(window.cmdNewMacroEvent, &QPushButton::clicked, this,
            [this] { cmdNewMacroEvent_Click(*editor_, window_.Directory->path()); });
    connect(window.cmdEditMacroEvent, &QPushButton::clicked, this,
            [this] { cmdEditMacroEvent_Click(*editor_); });
    connect(window.cmdDeleteMacroEvent, &QPushButton::clicked, this,
            [this] { cmdDeleteMacroEvent_Click(window_.program()); });
    connect(window.cmdMoveUp, &QPushButton::clicked, this,
            [this] { cmdMoveUp_Click(window_.program()); });
    connect(window.cmdMoveDown, &QPushButton::clicked, this,
            [this] { cmdMoveDown_Click(window_.program()); });
    connect(window.lstMacroList, &MacroListView::mouseReleased, this,
            &MacroEditorButtons::lstMacroList_MouseUp);
    for (QPushButton* button : {window.cmdNewMacroEvent, window.cmdEditMacroEvent,
                                window.cmdDeleteMacroEvent, window.cmdMoveUp, window.cmdMoveDown})
        button->setEnabled(true);
}

MacroEditorButtons::~MacroEditorButtons() = default;

// Qt numbers the mouse buttons as the classic button codes do (1 left, 2 right, 4 middle).
void MacroEditorButtons::lstMacroList_MouseUp(Qt::MouseButton button) {
    if (marovane::lstMacroList_MouseUp(window_.program(), static_cast<int>(button)))
        window_.cmdOk->setFocus();
}

} // namespace marovane

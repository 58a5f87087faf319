/*
 * Wires the macro buttons to the editor's command functions. The constructor builds the Qt
 * dialogs, hands them to a MacroEditor, connects the clicks and then enables the buttons. The
 * window is the QObject parent and so deletes this object, which also ends the connections.
 */
#include "editor/qt/MacroEditorButtons.h"

#include "editor/CreateCommand.h"
#include "editor/EditCommand.h"
#include "editor/MoveCommands.h"
#include "editor/qt/QtParameterDialogs.h"
#include "fields/Program.h"
#include "ui/qt/DirListBox.h"

#include <QPushButton>

namespace marovane {

// Members are built in their declared order, so dialogs_ exists before editor_, which keeps a
// reference to it and is destroyed first.
MacroEditorButtons::MacroEditorButtons(Program& program, QWidget& window,
                                       MacroEditorControls controls)
    : QObject(&window), program_(program), controls_(std::move(controls)),
      dialogs_(std::make_unique<QtParameterDialogs>(
          program.ui, &window,
          [this](int context) {
              program_.ui.showHelp(controls_.helpFile(), ui::HelpCommand::Context, context);
          })),
      editor_(std::make_unique<MacroEditor>(program, *dialogs_)) {
    // The controls parameter has been moved from by now, so the pointers are read from the member.
    const MacroEditorControls& c = controls_;
    connect(c.cmdNewMacroEvent, &QPushButton::clicked, this,
            [this] { cmdNewMacroEvent_Click(*editor_, controls_.Directory->path()); });
    connect(c.cmdEditMacroEvent, &QPushButton::clicked, this,
            [this] { cmdEditMacroEvent_Click(*editor_); });
    connect(c.cmdDeleteMacroEvent, &QPushButton::clicked, this,
            [this] { cmdDeleteMacroEvent_Click(program_); });
    connect(c.cmdMoveUp, &QPushButton::clicked, this, [this] { cmdMoveUp_Click(program_); });
    connect(c.cmdMoveDown, &QPushButton::clicked, this, [this] { cmdMoveDown_Click(program_); });
    for (QPushButton* button : {c.cmdNewMacroEvent, c.cmdEditMacroEvent, c.cmdDeleteMacroEvent,
                                c.cmdMoveUp, c.cmdMoveDown})
        button->setEnabled(true);
}

// Defined here, where QtParameterDialogs is a complete type, as its unique_ptr needs for deletion.
MacroEditorButtons::~MacroEditorButtons() = default;

// Qt numbers the mouse buttons as the classic button codes do (1 left, 2 right, 4 middle).
void MacroEditorButtons::lstMacroList_MouseUp(Qt::MouseButton button) {
    // The qualified name picks the free function, which the member of the same name would
    // otherwise hide.
    if (marovane::lstMacroList_MouseUp(program_, static_cast<int>(button)))
        controls_.cmdOk->setFocus();
}

} // namespace marovane
